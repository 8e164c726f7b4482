#include "engine/json/JsonNode.h"

#include "engine/json/JsonValue.h"

namespace Engine {

namespace {

constexpr std::uint64_t kCountMask = 0xFFFFFF;

// Deep documents are bounded by the parse, so the recursion is too.
JsonValue Build(JsonNode node) {
  switch (node.kind()) {
    case JsonNode::Kind::Null:
      return JsonValue();
    case JsonNode::Kind::True:
      return JsonValue(true);
    case JsonNode::Kind::False:
      return JsonValue(false);
    case JsonNode::Kind::Signed:
      // The tree keeps every integer that is not negative as unsigned.
      if (node.Int64() >= 0) return JsonValue(static_cast<std::uint64_t>(node.Int64()));
      return JsonValue(node.Int64());
    case JsonNode::Kind::Unsigned:
      return JsonValue(node.Uint64());
    case JsonNode::Kind::Double:
      return JsonValue(node.Double());
    case JsonNode::Kind::String:
      return JsonValue(std::string(node.String()));
    case JsonNode::Kind::Array: {
      JsonValue json(JsonValue::value_t::array);
      auto& items = *json.get_ptr<JsonValue::array_t*>();
      items.reserve(node.Count());
      for (JsonNode item : node.items()) items.push_back(Build(item));
      return json;
    }
    case JsonNode::Kind::Object: {
      JsonValue json(JsonValue::value_t::object);
      for (JsonNode::Member member : node.members()) json[std::string(member.key)] = Build(member.value);
      return json;
    }
  }
  return JsonValue();
}

}  // namespace

double JsonNode::Number() const {
  switch (kind()) {
    case Kind::Signed:
      return static_cast<double>(Int64());
    case Kind::Unsigned:
      return static_cast<double>(Uint64());
    default:
      return Double();
  }
}

std::size_t JsonNode::Count() const {
  std::size_t count = (tape_[index_] >> 32) & kCountMask;
  if (count < kCountMask) return count;
  count = 0;
  if (is_array()) {
    for ([[maybe_unused]] JsonNode item : items()) ++count;
  } else {
    for ([[maybe_unused]] Member member : members()) ++count;
  }
  return count;
}

JsonNode::Lookup JsonNode::Find(std::string_view key) const {
  Lookup lookup;
  if (!is_object()) return lookup;
  for (Member member : members()) {
    if (member.key == key) lookup = {true, member.value};
  }
  return lookup;
}

JsonValue JsonNode::ToValue() const { return Build(*this); }

std::string_view JsonNode::KindName() const {
  switch (kind()) {
    case Kind::Null:
      return "null";
    case Kind::Object:
      return "object";
    case Kind::Array:
      return "array";
    case Kind::String:
      return "string";
    case Kind::True:
    case Kind::False:
      return "boolean";
    case Kind::Signed:
    case Kind::Unsigned:
      return "integer";
    case Kind::Double:
      return "number";
  }
  return "other";
}

}  // namespace Engine
