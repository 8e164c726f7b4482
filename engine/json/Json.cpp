#include "engine/json/Json.h"

#include "engine/json/JsonSaxGuard.h"
#include "engine/json/JsonWriter.h"

namespace Engine {

namespace {

// Builds the tree through the library's own builder, adding a depth limit and keeping the error's
// place instead of throwing it.
class TreeBuilder {
 public:
  using Tree = nlohmann::detail::json_sax_dom_parser<JsonValue>;

  explicit TreeBuilder(JsonValue& root) : tree_(root, false) {}

  bool null() { return tree_.null(); }
  bool boolean(bool v) { return tree_.boolean(v); }
  bool number_integer(JsonValue::number_integer_t v) { return tree_.number_integer(v); }
  bool number_unsigned(JsonValue::number_unsigned_t v) { return tree_.number_unsigned(v); }
  bool number_float(JsonValue::number_float_t v, const std::string& text) { return tree_.number_float(v, text); }
  bool string(std::string& v) { return tree_.string(v); }
  bool binary(JsonValue::binary_t& v) { return tree_.binary(v); }
  bool key(std::string& v) { return tree_.key(v); }
  bool start_object(std::size_t n) { return guard_.Deeper() && tree_.start_object(n); }
  bool end_object() { return guard_.Shallower() && tree_.end_object(); }
  bool start_array(std::size_t n) { return guard_.Deeper() && tree_.start_array(n); }
  bool end_array() { return guard_.Shallower() && tree_.end_array(); }
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) {
    return guard_.parse_error(position, token, error);
  }

  const JsonSaxGuard& guard() const { return guard_; }

 private:
  Tree tree_;
  JsonSaxGuard guard_;
};

}  // namespace

Result<JsonValue> Json::Parse(std::string_view text) {
  JsonValue root;
  TreeBuilder builder(root);
  if (JsonValue::sax_parse(text.begin(), text.end(), &builder)) return root;
  return builder.guard().Failure(text);
}

std::string Json::Dump(const JsonValue& value, JsonFormat format) {
  std::string text;
  JsonWriter::Write(value, format == JsonFormat::Indented ? 2 : -1, text);
  return text;
}

const JsonValue* Json::Find(const JsonValue& value, std::string_view key) {
  const auto* members = value.get_ptr<const JsonValue::object_t*>();
  if (members == nullptr) return nullptr;
  for (const auto& [name, member] : *members) {
    if (name == key) return &member;
  }
  return nullptr;
}

}  // namespace Engine
