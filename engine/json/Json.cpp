#include "engine/json/Json.h"

#include <algorithm>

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
  bool start_object(std::size_t n) { return Deeper() && tree_.start_object(n); }
  bool end_object() { return Shallower() && tree_.end_object(); }
  bool start_array(std::size_t n) { return Deeper() && tree_.start_array(n); }
  bool end_array() { return Shallower() && tree_.end_array(); }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) {
    failed_ = true;
    position_ = position;
    message_ = error.what();
    return false;
  }

  bool Failed() const { return failed_; }
  bool TooDeep() const { return depth_ > Json::kMaxDepth; }
  std::size_t Position() const { return position_; }
  const std::string& Message() const { return message_; }

 private:
  bool Deeper() { return ++depth_ <= Json::kMaxDepth; }
  bool Shallower() {
    --depth_;
    return true;
  }

  Tree tree_;
  int depth_ = 0;
  bool failed_ = false;
  std::size_t position_ = 0;
  std::string message_;
};

// The library's text reads "[json.exception.parse_error.101] parse error at line 1, column 4: syntax
// error ... - unexpected ']'; last read: '...'; expected ...". The place is ours to report, and the
// last read token may hold part of a secret, so only the description is kept.
std::string Describe(std::string message) {
  if (std::size_t head = message.find("] "); head != std::string::npos && message.starts_with("[json.")) {
    message.erase(0, head + 2);
  }
  if (message.starts_with("parse error")) {
    if (std::size_t colon = message.find(": "); colon != std::string::npos) message.erase(0, colon + 2);
  }
  if (std::size_t read = message.find("; last read: '"); read != std::string::npos) {
    std::size_t end = message.find("'; expected ", read);
    message.erase(read, end == std::string::npos ? std::string::npos : end + 1 - read);
  }
  return message;
}

}  // namespace

Result<JsonValue> Json::Parse(std::string_view text) {
  JsonValue root;
  TreeBuilder builder(root);
  bool parsed = JsonValue::sax_parse(text.begin(), text.end(), &builder);
  if (parsed) return root;
  if (builder.Failed()) {
    // The library counts the offending character as read; report the offset of that character.
    std::size_t offset = std::min(builder.Position() > 0 ? builder.Position() - 1 : 0, text.size());
    return Status(StatusCode::Malformed, Describe(builder.Message()), SourcePosition::Locate(text, offset));
  }
  if (builder.TooDeep()) {
    return Status(StatusCode::Malformed, "nested deeper than " + std::to_string(kMaxDepth) + " levels");
  }
  return Status(StatusCode::Internal, "JSON parse stopped without a reason");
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
