#include "engine/json/JsonPath.h"

#include <vector>

namespace Engine {

namespace {

// Values are never quoted: a reply may carry secrets, and this text ends up in logs.
std::string_view KindOf(const JsonValue& json) {
  switch (json.type()) {
    case JsonValue::value_t::null:
      return "null";
    case JsonValue::value_t::object:
      return "object";
    case JsonValue::value_t::array:
      return "array";
    case JsonValue::value_t::string:
      return "string";
    case JsonValue::value_t::boolean:
      return "boolean";
    case JsonValue::value_t::number_integer:
    case JsonValue::value_t::number_unsigned:
      return "integer";
    case JsonValue::value_t::number_float:
      return "number";
    default:
      return "other";
  }
}

}  // namespace

bool JsonPath::WrongKind(std::string_view expected, const JsonValue& found) const {
  return WrongKindNamed(expected, KindOf(found));
}

bool JsonPath::WrongKindNamed(std::string_view expected, std::string_view found) const {
  std::string message = "expected ";
  message += expected;
  message += ", found ";
  message += found;
  return Fail(StatusCode::WrongKind, message);
}

bool JsonPath::Fail(StatusCode code, std::string_view message) const {
  if (error_->ok()) *error_ = Status(code, ToString() + ": " + std::string(message));
  return false;
}

std::string JsonPath::ToString() const {
  std::vector<const JsonPath*> levels;
  for (const JsonPath* p = this; p->parent_ != nullptr; p = p->parent_) levels.push_back(p);
  std::string text = "$";
  for (auto it = levels.rbegin(); it != levels.rend(); ++it) {
    if ((*it)->index_ != kNoIndex) {
      text += '[' + std::to_string((*it)->index_) + ']';
    } else {
      text += '.';
      text += (*it)->key_;
    }
  }
  return text;
}

}  // namespace Engine
