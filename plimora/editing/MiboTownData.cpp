// MiboTownData: the town save text.
//   [writing]  Writer, the records streamed straight into indented text
//   [reading]  Where and Reader, the records read from a parsed document in place
//   [entries]  MiboTownData::ToJson and MiboTownData::Parse
#include "plimora/editing/MiboTownData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"
#include "plimora/editing/AssetGroupCodes.h"
#include "plimora/editing/CreatorAssetInfo.h"

namespace Plimora {
namespace {

using Engine::JsonNode;

// ---- [writing] ----

// Streams the one shape of document straight into text, indented by two spaces: a town is written
// on every save, and a tree of it costs more than the text.
class Writer {
 public:
  std::string out;

  void Open(char bracket) {
    out += bracket;
    ++_depth;
    _first = true;
  }
  // An empty container still has _first set and closes on the same line, as in "[]". Otherwise the
  // bracket goes on its own line at the outer depth, which is why _depth drops first. Afterwards
  // _first is cleared, because the enclosing container now holds at least this value.
  void Close(char bracket) {
    --_depth;
    if (!_first) NewLine();
    out += bracket;
    _first = false;
  }
  // Keys are our own short plain names; the separator, line, indent and key go in as one piece.
  void Key(std::string_view key) {
    // The parts add up to at most 1 + 1 + 48 + 1 + 40 + 3 = 94 bytes, so the two clamps below keep
    // the copies inside the 96. The deepest keys written here sit at depth 5, an indent of 10, and
    // the longest, textureDownloadURL, has 18 characters. Keys are copied without escaping.
    char piece[96];
    std::size_t n = 0;
    if (!_first) piece[n++] = ',';
    piece[n++] = '\n';
    const std::size_t indent = std::min<std::size_t>(static_cast<std::size_t>(2 * _depth), 48);
    std::memset(piece + n, ' ', indent);
    n += indent;
    piece[n++] = '"';
    const std::size_t length = std::min<std::size_t>(key.size(), 40);
    std::memcpy(piece + n, key.data(), length);
    n += length;
    std::memcpy(piece + n, "\": ", 3);
    n += 3;
    out.append(piece, n);
    _first = false;
  }
  // Plain printable text goes in as it is; anything else through the full escaping.
  void Text(std::string_view text) {
    // Bytes of 0x80 and up, as in a Korean name, fail this test, as do control characters, quotes
    // and backslashes.
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
      const auto u = static_cast<unsigned char>(c);
      return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
    });
    if (!plain) return Engine::JsonWriter::WriteString(text, out);
    out += '"';
    out += text;
    out += '"';
  }
  // Before a value in an array.
  void Item() {
    // Serves numbers and records alike; a record's own Open then sets _first again, and its Close
    // clears it.
    if (!_first) out += ',';
    NewLine();
    _first = false;
  }
  void Null() { out += "null"; }
  void Bool(bool value) { out += value ? "true" : "false"; }
  void Int(std::int64_t value) {
    char text[24];
    out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
  }
  // The shortest text that reads back to the same float.
  void Float(float value) {
    // JSON has no NaN or infinity. Reader::Float turns the null into NaN, so an infinity comes
    // back as NaN too.
    if (!std::isfinite(value)) return Null();
    char text[32];
    const std::size_t start = out.size();
    out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
    // Keeps a whole number recognisable as a float: 4 is written as 4.0, while 0.5 and 1e+20 stay
    // as they are. The search begins at start, as earlier text may well hold a dot.
    if (out.find_first_of(".e", start) == std::string::npos) out += ".0";
  }
  void String(const std::optional<std::string>& text) {
    if (text) {
      Text(*text);
    } else {
      Null();
    }
  }
  void Vector(std::string_view key, const Engine::Vector3& v) {
    Key(key);
    Open('{');
    Key("x");
    Float(v.x);
    Key("y");
    Float(v.y);
    Key("z");
    Float(v.z);
    Close('}');
  }

 private:
  void NewLine() {
    out += '\n';
    out.append(static_cast<std::size_t>(2 * _depth), ' ');
  }
  int _depth = 0;
  bool _first = true;
};

// The switch covers the named members; a value outside them, such as 2599, falls out to the empty
// name, which makes WriteCreatorAsset write the number.
constexpr std::string_view GroupName(AssetGroupCodes group) {
  switch (group) {
    case AssetGroupCodes::None: return "None";
    case AssetGroupCodes::Avatar: return "Avatar";
    case AssetGroupCodes::Trend: return "Trend";
    case AssetGroupCodes::Town: return "Town";
  }
  return {};
}

// The group is written by its member's name for the readers that show it; a code naming no member
// stays a number.
void WriteCreatorAsset(Writer& w, const std::shared_ptr<CreatorAssetInfo>& info) {
  if (!info) return w.Null();
  w.Open('{');
  w.Key("assetGroupCode");
  w.String(info->assetGroupCode);
  w.Key("assetTypeCode");
  w.String(info->assetTypeCode);
  w.Key("assetSeqNo");
  w.String(info->assetSeqNo);
  w.Key("assetVersionNo");
  w.String(info->assetVersionNo);
  w.Key("textureDownloadURL");
  w.String(info->textureDownloadURL);
  // Derived through AssetGroupCode(), and differing from the first key only in its capital letter.
  // Reader::CreatorAsset does not read it, so editing this name in a saved text changes nothing on
  // load.
  w.Key("AssetGroupCode");
  const AssetGroupCodes group = info->AssetGroupCode();
  if (const std::string_view name = GroupName(group); !name.empty()) {
    w.Text(name);
  } else {
    w.Int(static_cast<std::int32_t>(group));
  }
  w.Close('}');
}

void WriteProp(Writer& w, const std::optional<MiboTownPropClientData>& prop) {
  if (!prop) return w.Null();
  w.Open('{');
  w.Key("IsSolid");
  w.Bool(prop->IsSolid);
  w.Key("Type");
  w.Int(prop->Type);
  w.Key("BlueprintPath");
  w.Text(prop->BlueprintPath);
  w.Key("CreatorAssetInfo");
  WriteCreatorAsset(w, prop->CreatorAssetInfo);
  w.Close('}');
}

// The order of the calls is the key order in the text, which the tests pin; the reader accepts the
// keys in any order.
void WritePlaced(Writer& w, const PlacedObjectData& o) {
  w.Open('{');
  w.Key("PropData");
  WriteProp(w, o.PropData);
  w.Vector("ObjectPosition", o.ObjectPosition);
  w.Vector("ObjectRotation", o.ObjectRotation);
  w.Vector("ObjectScale", o.ObjectScale);
  w.Key("PlacedID");
  w.Int(o.PlacedID);
  w.Key("CustomName");
  w.String(o.CustomName);
  w.Key("IsExist");
  w.Text(o.IsExist);
  w.Close('}');
}

void WriteList(Writer& w, std::string_view key, const std::optional<std::vector<PlacedObjectData>>& list) {
  w.Key(key);
  w.Open('[');
  // An absent list is written as [], so after one save and load it comes back present and empty.
  if (list) {
    for (const PlacedObjectData& o : *list) {
      w.Item();
      WritePlaced(w, o);
    }
  }
  w.Close(']');
}

// ---- [reading] ----

// Where a value sits, rendered only when it is at fault: a town is read on every visit.
struct Where {
  // Points at the step above, which lives on a caller's stack, so a Where must not outlive its
  // parent. Building one allocates nothing.
  const Where* parent = nullptr;
  std::string_view key;  // empty for an array item
  std::size_t index = 0;

  Where Member(std::string_view name) const { return {this, name, 0}; }
  Where Item(std::size_t i) const { return {this, {}, i}; }
  // Walks up to the root first and appends on the way back: the root gives "$", then
  // ".PlacedObjects", "[0]" and ".PlacedID" make "$.PlacedObjects[0].PlacedID".
  std::string Render() const {
    if (!parent) return "$";
    return parent->Render() + (key.empty() ? "[" + std::to_string(index) + "]" : "." + std::string(key));
  }
};

// Collects the first fault with the key path that led to it.
class Reader {
 public:
  // A message from Fail begins with "$" at least, so an empty _error does mean that nothing has
  // failed.
  bool ok() const { return _error.empty(); }
  const std::string& error() const { return _error; }

  bool Fail(const Where& where, std::string_view expected, JsonNode found) {
    if (ok())
      _error = where.Render() + ": expected " + std::string(expected) + ", found " + std::string(found.KindName());
    return false;
  }

  bool Float(JsonNode node, const Where& where, float& out) {
    if (node.is_null()) {  // how a NaN is written
      out = std::numeric_limits<float>::quiet_NaN();
      return true;
    }
    if (!node.is_number()) return Fail(where, "number", node);
    out = static_cast<float>(node.Number());
    return true;
  }
  bool Int32(JsonNode node, const Where& where, std::int32_t& out) {
    // A node that is not a number becomes 0.5, which the whole-number test rejects, so one
    // condition covers wrong kind, fraction and range. 4294967296 is whole but above the maximum
    // of 2147483647 and fails. The range must be checked before the cast, since converting an
    // out-of-range double to an integer is undefined.
    const double value = node.is_number() ? node.Number() : 0.5;
    if (value != std::floor(value) || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
      return Fail(where, "32-bit integer", node);
    out = static_cast<std::int32_t>(value);
    return true;
  }
  bool String(JsonNode node, const Where& where, std::optional<std::string>& out) {
    if (node.is_null()) {
      out.reset();
      return true;
    }
    if (!node.is_string()) return Fail(where, "string", node);
    out = std::string(node.String());
    return true;
  }
  // This overload cannot keep null apart from empty text; a null IsExist therefore replaces the
  // default "Y" with nothing.
  bool String(JsonNode node, const Where& where, std::string& out) {
    if (node.is_null()) {
      out.clear();
      return true;
    }
    if (!node.is_string()) return Fail(where, "string", node);
    out = node.String();
    return true;
  }
  bool Object(JsonNode node, const Where& where) { return node.is_object() || Fail(where, "object", node); }

  bool Vector(JsonNode node, const Where& where, Engine::Vector3& out) {
    if (!Object(node, where)) return false;
    // An axis that is missing keeps what out held: {"x": 2} read into ObjectScale, which starts at
    // one, gives (2, 1, 1).
    for (JsonNode::Member m : node.members()) {
      float* axis = m.key == "x" ? &out.x : m.key == "y" ? &out.y : m.key == "z" ? &out.z : nullptr;
      if (axis && !Float(m.value, where.Member(m.key), *axis)) return false;
    }
    return true;
  }

  bool CreatorAsset(JsonNode node, const Where& where, std::shared_ptr<CreatorAssetInfo>& out) {
    if (node.is_null()) return true;
    if (!Object(node, where)) return false;
    // Filled apart and handed over at the end, so a fault leaves out untouched.
    auto info = std::make_shared<CreatorAssetInfo>();
    for (JsonNode::Member m : node.members()) {
      std::optional<std::string>* field = m.key == "assetGroupCode"       ? &info->assetGroupCode
                                          : m.key == "assetTypeCode"      ? &info->assetTypeCode
                                          : m.key == "assetSeqNo"         ? &info->assetSeqNo
                                          : m.key == "assetVersionNo"     ? &info->assetVersionNo
                                          : m.key == "textureDownloadURL" ? &info->textureDownloadURL
                                                                          : nullptr;
      if (field && !String(m.value, where.Member(m.key), *field)) return false;
    }
    out = std::move(info);
    return true;
  }

  bool Prop(JsonNode node, const Where& where, std::optional<MiboTownPropClientData>& out) {
    if (node.is_null()) return true;
    if (!Object(node, where)) return false;
    // Starts from a fresh prop, so a repeated PropData object replaces the earlier one instead of
    // merging with it. A fault leaves the prop half filled, but Parse then discards the whole
    // town.
    MiboTownPropClientData& prop = out.emplace();
    for (JsonNode::Member m : node.members()) {
      const Where at = where.Member(m.key);
      if (m.key == "IsSolid") {
        // Unlike the string fields, IsSolid and Type do not accept null.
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

  bool Placed(JsonNode node, const Where& where, PlacedObjectData& out) {
    if (!Object(node, where)) return false;
    for (JsonNode::Member m : node.members()) {
      const Where at = where.Member(m.key);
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
  bool List(JsonNode node, const Where& where, std::optional<std::vector<PlacedObjectData>>& out) {
    // Made before the null check, so that a key with null gives a present, empty list, while a
    // missing key leaves the list absent. A repeated key starts over.
    std::vector<PlacedObjectData>& list = out.emplace();
    if (node.is_null()) return true;
    if (!node.is_array()) return Fail(where, "array", node);
    list.reserve(node.Count());
    for (JsonNode item : node.items()) {
      const Where at = where.Item(list.size());
      if (!Placed(item, at, list.emplace_back())) return false;
    }
    return true;
  }
  bool Ids(JsonNode node, const Where& where, std::optional<std::vector<std::int32_t>>& out) {
    std::vector<std::int32_t>& ids = out.emplace();
    if (node.is_null()) return true;
    if (!node.is_array()) return Fail(where, "array", node);
    for (JsonNode item : node.items()) {
      // Taken before emplace_back, when the size still equals the index of this item.
      const Where at = where.Item(ids.size());
      if (!Int32(item, at, ids.emplace_back())) return false;
    }
    return true;
  }

 private:
  std::string _error;
};

}  // namespace

// ---- [entries] ----

std::string MiboTownData::ToJson() const {
  Writer w;
  // An estimate that saves regrowing the string; longer records still fit, as the string grows
  // when needed. Three records reserve 640 * 3 + 128 = 2048 bytes.
  const std::size_t records =
      (PlacedObjects ? PlacedObjects->size() : 0) + (MovableBuildings ? MovableBuildings->size() : 0);
  w.out.reserve(640 * records + 128);
  w.Open('{');
  WriteList(w, "PlacedObjects", PlacedObjects);
  w.Key("FamilyGroundIdxs");
  w.Open('[');
  if (FamilyGroundIdxs) {
    for (std::int32_t id : *FamilyGroundIdxs) {
      w.Item();
      w.Int(id);
    }
  }
  w.Close(']');
  WriteList(w, "MovableBuildings", MovableBuildings);
  w.Close('}');
  // The move is spelled out because out is a member of w, which a plain return would copy.
  return std::move(w.out);
}

Engine::Result<MiboTownData> MiboTownData::Parse(std::string_view text) {
  Engine::Result<Engine::JsonDocument> document = Engine::JsonDocument::Parse(text);
  // Text that is not JSON fails here with the parser's own status; well-formed JSON of the wrong
  // shape fails at the end as WrongKind with the key path.
  if (!document) return document.status();
  const JsonNode root = document->Root();
  Reader reader;
  MiboTownData out;
  const Where top;
  if (reader.Object(root, top)) {
    for (JsonNode::Member m : root.members()) {
      const Where at = top.Member(m.key);
      if (m.key == "PlacedObjects") reader.List(m.value, at, out.PlacedObjects);
      else if (m.key == "FamilyGroundIdxs") reader.Ids(m.value, at, out.FamilyGroundIdxs);
      else if (m.key == "MovableBuildings") reader.List(m.value, at, out.MovableBuildings);
      // The readers' results are not kept, so ok() is what stops the loop at the first fault.
      if (!reader.ok()) break;
    }
  }
  if (!reader.ok()) return Engine::Status(Engine::StatusCode::WrongKind, reader.error());
  return out;
}

}  // namespace Plimora
