#include "plimora/editing/MiboTownData.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "engine/json/Json.h"
#include "plimora/editing/AssetGroupCodes.h"
#include "plimora/editing/CreatorAssetInfo.h"

namespace Plimora {
namespace {

using Engine::JsonNode;
using Engine::JsonValue;

// ---- writing ----

JsonValue Text(const std::optional<std::string>& text) { return text ? JsonValue(*text) : JsonValue(); }

JsonValue Vector(const Engine::Vector3& v) {
  JsonValue out(JsonValue::value_t::object);
  out["x"] = Engine::JsonCodec<float>::Write(v.x);
  out["y"] = Engine::JsonCodec<float>::Write(v.y);
  out["z"] = Engine::JsonCodec<float>::Write(v.z);
  return out;
}

// The group is written by its member's name for the readers that show it; a code naming no member
// stays a number.
JsonValue GroupName(AssetGroupCodes group) {
  switch (group) {
    case AssetGroupCodes::None: return "None";
    case AssetGroupCodes::Avatar: return "Avatar";
    case AssetGroupCodes::Trend: return "Trend";
    case AssetGroupCodes::Town: return "Town";
  }
  return static_cast<std::int32_t>(group);
}

JsonValue CreatorAsset(const std::shared_ptr<CreatorAssetInfo>& info) {
  if (!info) return JsonValue();
  JsonValue out(JsonValue::value_t::object);
  out["assetGroupCode"] = Text(info->assetGroupCode);
  out["assetTypeCode"] = Text(info->assetTypeCode);
  out["assetSeqNo"] = Text(info->assetSeqNo);
  out["assetVersionNo"] = Text(info->assetVersionNo);
  out["textureDownloadURL"] = Text(info->textureDownloadURL);
  out["AssetGroupCode"] = GroupName(info->AssetGroupCode());
  return out;
}

JsonValue Prop(const std::optional<MiboTownPropClientData>& prop) {
  if (!prop) return JsonValue();
  JsonValue out(JsonValue::value_t::object);
  out["IsSolid"] = prop->IsSolid;
  out["Type"] = prop->Type;
  out["BlueprintPath"] = prop->BlueprintPath;
  out["CreatorAssetInfo"] = CreatorAsset(prop->CreatorAssetInfo);
  return out;
}

JsonValue Placed(const PlacedObjectData& o) {
  JsonValue out(JsonValue::value_t::object);
  out["PropData"] = Prop(o.PropData);
  out["ObjectPosition"] = Vector(o.ObjectPosition);
  out["ObjectRotation"] = Vector(o.ObjectRotation);
  out["ObjectScale"] = Vector(o.ObjectScale);
  out["PlacedID"] = o.PlacedID;
  out["CustomName"] = Text(o.CustomName);
  out["IsExist"] = o.IsExist;
  return out;
}

JsonValue List(const std::optional<std::vector<PlacedObjectData>>& list) {
  JsonValue out(JsonValue::value_t::array);
  if (list)
    for (const PlacedObjectData& o : *list) out.push_back(Placed(o));
  return out;
}

// ---- reading ----

// Collects the first fault with the key path that led to it.
class Reader {
 public:
  bool ok() const { return _error.empty(); }
  const std::string& error() const { return _error; }

  bool Fail(const std::string& where, std::string_view expected, JsonNode found) {
    if (ok()) _error = where + ": expected " + std::string(expected) + ", found " + std::string(found.KindName());
    return false;
  }

  bool Float(JsonNode node, const std::string& where, float& out) {
    if (node.is_null()) {  // how a NaN is written
      out = std::numeric_limits<float>::quiet_NaN();
      return true;
    }
    if (!node.is_number()) return Fail(where, "number", node);
    out = static_cast<float>(node.Number());
    return true;
  }
  bool Int32(JsonNode node, const std::string& where, std::int32_t& out) {
    const double value = node.is_number() ? node.Number() : 0.5;
    if (value != std::floor(value) || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
      return Fail(where, "32-bit integer", node);
    out = static_cast<std::int32_t>(value);
    return true;
  }
  bool String(JsonNode node, const std::string& where, std::optional<std::string>& out) {
    if (node.is_null()) {
      out.reset();
      return true;
    }
    if (!node.is_string()) return Fail(where, "string", node);
    out = std::string(node.String());
    return true;
  }
  bool String(JsonNode node, const std::string& where, std::string& out) {
    std::optional<std::string> text;
    if (!String(node, where, text)) return false;
    out = text.value_or("");
    return true;
  }
  bool Object(JsonNode node, const std::string& where) { return node.is_object() || Fail(where, "object", node); }

  bool Vector(JsonNode node, const std::string& where, Engine::Vector3& out) {
    if (!Object(node, where)) return false;
    for (JsonNode::Member m : node.members()) {
      float* axis = m.key == "x" ? &out.x : m.key == "y" ? &out.y : m.key == "z" ? &out.z : nullptr;
      if (axis && !Float(m.value, where + "." + std::string(m.key), *axis)) return false;
    }
    return true;
  }

  bool CreatorAsset(JsonNode node, const std::string& where, std::shared_ptr<CreatorAssetInfo>& out) {
    if (node.is_null()) return true;
    if (!Object(node, where)) return false;
    auto info = std::make_shared<CreatorAssetInfo>();
    for (JsonNode::Member m : node.members()) {
      std::optional<std::string>* field = m.key == "assetGroupCode"       ? &info->assetGroupCode
                                          : m.key == "assetTypeCode"      ? &info->assetTypeCode
                                          : m.key == "assetSeqNo"         ? &info->assetSeqNo
                                          : m.key == "assetVersionNo"     ? &info->assetVersionNo
                                          : m.key == "textureDownloadURL" ? &info->textureDownloadURL
                                                                          : nullptr;
      if (field && !String(m.value, where + "." + std::string(m.key), *field)) return false;
    }
    out = std::move(info);
    return true;
  }

  bool Prop(JsonNode node, const std::string& where, std::optional<MiboTownPropClientData>& out) {
    if (node.is_null()) return true;
    if (!Object(node, where)) return false;
    MiboTownPropClientData& prop = out.emplace();
    for (JsonNode::Member m : node.members()) {
      const std::string at = where + "." + std::string(m.key);
      if (m.key == "IsSolid") {
        if (!m.value.is_boolean()) return Fail(at, "boolean", m.value);
        prop.IsSolid = m.value.Bool();
      } else if (m.key == "Type") {
        if (!Int32(m.value, at, prop.Type)) return false;
      } else if (m.key == "BlueprintPath") {
        if (!String(m.value, at, prop.BlueprintPath)) return false;
      } else if (m.key == "CreatorAssetInfo") {
        if (!CreatorAsset(m.value, at, prop.CreatorAssetInfo)) return false;
      }
    }
    return true;
  }

  bool Placed(JsonNode node, const std::string& where, PlacedObjectData& out) {
    if (!Object(node, where)) return false;
    for (JsonNode::Member m : node.members()) {
      const std::string at = where + "." + std::string(m.key);
      bool read = true;
      if (m.key == "PropData") read = Prop(m.value, at, out.PropData);
      else if (m.key == "ObjectPosition") read = Vector(m.value, at, out.ObjectPosition);
      else if (m.key == "ObjectRotation") read = Vector(m.value, at, out.ObjectRotation);
      else if (m.key == "ObjectScale") read = Vector(m.value, at, out.ObjectScale);
      else if (m.key == "PlacedID") read = Int32(m.value, at, out.PlacedID);
      else if (m.key == "CustomName") read = String(m.value, at, out.CustomName);
      else if (m.key == "IsExist") read = String(m.value, at, out.IsExist);
      if (!read) return false;
    }
    return true;
  }

  // A null list reads as an empty one, as the other lists of our texts do.
  bool List(JsonNode node, const std::string& where, std::optional<std::vector<PlacedObjectData>>& out) {
    std::vector<PlacedObjectData>& list = out.emplace();
    if (node.is_null()) return true;
    if (!node.is_array()) return Fail(where, "array", node);
    list.reserve(node.Count());
    for (JsonNode item : node.items()) {
      const std::string at = where + "[" + std::to_string(list.size()) + "]";
      if (!Placed(item, at, list.emplace_back())) return false;
    }
    return true;
  }
  bool Ids(JsonNode node, const std::string& where, std::optional<std::vector<std::int32_t>>& out) {
    std::vector<std::int32_t>& ids = out.emplace();
    if (node.is_null()) return true;
    if (!node.is_array()) return Fail(where, "array", node);
    for (JsonNode item : node.items()) {
      const std::string at = where + "[" + std::to_string(ids.size()) + "]";
      if (!Int32(item, at, ids.emplace_back())) return false;
    }
    return true;
  }

 private:
  std::string _error;
};

}  // namespace

std::string MiboTownData::ToJson() const {
  JsonValue root(JsonValue::value_t::object);
  root["PlacedObjects"] = List(PlacedObjects);
  JsonValue ids(JsonValue::value_t::array);
  if (FamilyGroundIdxs)
    for (std::int32_t id : *FamilyGroundIdxs) ids.push_back(id);
  root["FamilyGroundIdxs"] = std::move(ids);
  root["MovableBuildings"] = List(MovableBuildings);
  return Engine::Json::Dump(root, Engine::JsonFormat::Indented);
}

Engine::Result<MiboTownData> MiboTownData::Parse(std::string_view text) {
  Engine::Result<Engine::JsonDocument> document = Engine::JsonDocument::Parse(text);
  if (!document) return document.status();
  const JsonNode root = document->Root();
  Reader reader;
  MiboTownData out;
  if (reader.Object(root, "$")) {
    for (JsonNode::Member m : root.members()) {
      const std::string at = "$." + std::string(m.key);
      if (m.key == "PlacedObjects") reader.List(m.value, at, out.PlacedObjects);
      else if (m.key == "FamilyGroundIdxs") reader.Ids(m.value, at, out.FamilyGroundIdxs);
      else if (m.key == "MovableBuildings") reader.List(m.value, at, out.MovableBuildings);
      if (!reader.ok()) break;
    }
  }
  if (!reader.ok()) return Engine::Status(Engine::StatusCode::WrongKind, reader.error());
  return out;
}

}  // namespace Plimora
