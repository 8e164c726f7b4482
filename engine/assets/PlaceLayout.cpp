#include "engine/assets/PlaceLayout.h"

#include <unordered_map>

#include "engine/assets/Blueprints.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/json/JsonDocument.h"

namespace Engine {
namespace {

Status LayoutError(std::size_t index, std::string_view what) {
  return Status(StatusCode::Malformed, "layout node " + std::to_string(index) + ": " + std::string(what));
}

bool ReadLayoutVector(JsonNode node, Vector3& out) {
  if (!node.is_array() || node.Count() != 3) return false;
  float values[3];
  int i = 0;
  for (JsonNode item : node.items()) {
    if (!item.is_number()) return false;
    values[i++] = static_cast<float>(item.Number());
  }
  out = Vector3(values[0], values[1], values[2]);
  return true;
}

Status ReadLayoutNode(JsonNode json, std::size_t index, PlaceNode& node) {
  if (!json.is_object()) return LayoutError(index, "is not an object");
  for (const JsonNode::Member& m : json.members()) {
    if (m.key == "name" || m.key == "parent" || m.key == "blueprint") {
      if (!m.value.is_string()) return LayoutError(index, std::string(m.key) + " is not a text");
      std::string& field = m.key == "name" ? node.name : m.key == "parent" ? node.parent : node.blueprint;
      field = std::string(m.value.String());
    } else if (m.key == "position" || m.key == "rotation" || m.key == "scale") {
      Vector3& field = m.key == "position" ? node.position : m.key == "rotation" ? node.rotation : node.scale;
      if (!ReadLayoutVector(m.value, field)) return LayoutError(index, std::string(m.key) + " is not three numbers");
    } else if (m.key == "fields") {
      if (!m.value.is_object()) return LayoutError(index, "fields is not an object");
      for (const JsonNode::Member& f : m.value.members()) {
        if (!f.value.is_string()) return LayoutError(index, "field " + std::string(f.key) + " is not a text");
        node.fields[std::string(f.key)] = std::string(f.value.String());
      }
    } else {
      return LayoutError(index, "unknown member " + std::string(m.key));
    }
  }
  if (node.name.empty()) return LayoutError(index, "has no name");
  return {};
}

}  // namespace

std::string_view PlaceNode::Field(std::string_view key, std::string_view fallback) const {
  auto it = fields.find(key);
  return it == fields.end() ? fallback : std::string_view(it->second);
}

Result<PlaceLayout> PlaceLayout::Parse(std::string_view json) {
  Result<JsonDocument> doc = JsonDocument::Parse(json);
  if (!doc) return doc.status();
  JsonNode root = doc->Root();
  if (!root.is_object()) return Status(StatusCode::WrongKind, "a layout is an object");
  PlaceLayout layout;
  if (auto place = root.Find("place"); place && place.value.is_string()) layout.place_ = place.value.String();
  auto nodes = root.Find("nodes");
  if (!nodes || !nodes.value.is_array()) return Status(StatusCode::MissingField, "a layout has a nodes list");
  if (nodes.value.Count() > kMaxNodes) return Status(StatusCode::OutOfRange, "a layout has too many nodes");
  std::unordered_map<std::string, bool> named;
  for (JsonNode item : nodes.value.items()) {
    PlaceNode node;
    const std::size_t index = layout.nodes_.size();
    if (Status read = ReadLayoutNode(item, index, node); !read.ok()) return read;
    if (!node.parent.empty() && !named.contains(node.parent))
      return LayoutError(index, "parent " + node.parent + " is not an earlier node");
    named.emplace(node.name, true);
    layout.nodes_.push_back(std::move(node));
  }
  return layout;
}

const PlaceNode* PlaceLayout::Find(std::string_view name) const {
  for (const PlaceNode& node : nodes_)
    if (node.name == name) return &node;
  return nullptr;
}

std::vector<GameObject*> PlaceLayout::Build(Transform* root, const OnBuilt& onBuilt) const {
  std::vector<GameObject*> made(nodes_.size(), nullptr);
  // A parent is the latest node of its name made so far; a skipped one stays absent.
  std::unordered_map<std::string, GameObject*> byName;
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const PlaceNode& node = nodes_[i];
    Transform* parent = root;
    if (!node.parent.empty()) {
      GameObject* under = byName[node.parent];
      if (!under) {
        byName[node.name] = nullptr;
        continue;
      }
      parent = under->transform();
    }
    GameObject* object = nullptr;
    if (node.blueprint.empty()) {
      object = GameObject::Create(node.name, parent);
    } else if (const GameObject* blueprint = Blueprints::Get(node.blueprint)) {
      object = Instantiate(blueprint, parent, false);
      object->SetName(node.name);
    } else {
      Debug::LogError("PlaceLayout: " + place_ + " node " + node.name + " has no blueprint " + node.blueprint);
      byName[node.name] = nullptr;
      continue;
    }
    object->transform()->SetLocalPosition(node.position);
    object->transform()->SetLocalEulerAngles(node.rotation);
    object->transform()->SetLocalScale(node.scale);
    byName[node.name] = object;
    made[i] = object;
    if (onBuilt) onBuilt(*object, node);
  }
  return made;
}

}  // namespace Engine
