// Json: parse JSON text into a JsonValue tree and write it back, and read or write typed records (see
// JsonRecord.h) straight from and to text. Stateless; any thread. Outside text never throws: a
// failure is a Result with the code, a message and, for syntax, the position.
//
//   Engine::Result<ResSignIn> reply = Engine::Json::FromJson<ResSignIn>(body);
//   if (!reply) log("[SignIn] " + reply.status().ToString());   // "wrong kind: $.userSeqNo: expected integer, found
//   string" std::string form = Engine::Json::ToJson(ReqSignIn{id, password});   // {"userId":"..","password":".."}
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Result.h"
#include "engine/json/JsonCodec.h"
#include "engine/json/JsonDocument.h"
#include "engine/json/JsonPath.h"
#include "engine/json/JsonValue.h"

namespace Engine {

enum class JsonFormat { Compact, Indented };

class Json {
 public:
  // Deeper documents are refused, so no reader or writer recurses without bound.
  static constexpr int kMaxDepth = 512;

  // One JSON value, nothing but whitespace after it; UTF-8 (a leading byte-order mark is skipped).
  // Failures are Malformed with the offending byte's offset, line and column.
  static Result<JsonValue> Parse(std::string_view text);
  // Compact has no whitespace; Indented uses two spaces. Non-ASCII is written as UTF-8; bytes that are
  // not UTF-8 become U+FFFD. Fractions are the shortest text that reads back the same; NaN is null.
  static std::string Dump(const JsonValue& value, JsonFormat format = JsonFormat::Compact);

  // The member of an object, or null when value is not an object or has no such member.
  static const JsonValue* Find(const JsonValue& value, std::string_view key);

  // A typed read of a whole document. A null document is a failure unless T can hold "nothing".
  // FromJson reads the text in place (JsonDocument), with no tree in between.
  template <class T>
  static Result<T> FromValue(const JsonValue& value, JsonKeys keys = JsonKeys::Exact);
  template <class T>
  static Result<T> FromNode(JsonNode value, JsonKeys keys = JsonKeys::Exact);
  template <class T>
  static Result<T> FromJson(std::string_view text, JsonKeys keys = JsonKeys::Exact);

  template <class T>
  static JsonValue ToValue(const T& value) {
    return JsonCodec<T>::Write(value);
  }
  template <class T>
  static std::string ToJson(const T& value, JsonFormat format = JsonFormat::Compact) {
    return Dump(ToValue(value), format);
  }
};

namespace JsonDetail {

template <class T>
inline constexpr bool kHoldsNothing = false;
template <class T>
inline constexpr bool kHoldsNothing<std::optional<T>> = true;
template <>
inline constexpr bool kHoldsNothing<JsonValue> = true;

}  // namespace JsonDetail

namespace JsonDetail {

template <class T, class Form>
Result<T> ReadWhole(const Form& value, JsonKeys keys) {
  Status error;
  JsonPath root(error, keys);
  if (value.is_null() && !kHoldsNothing<T>) {
    root.WrongKind("a value", value);
    return error;
  }
  T out{};
  if (!ReadAny(value, out, root)) return error;
  return out;
}

}  // namespace JsonDetail

template <class T>
Result<T> Json::FromValue(const JsonValue& value, JsonKeys keys) {
  return JsonDetail::ReadWhole<T>(value, keys);
}

template <class T>
Result<T> Json::FromNode(JsonNode value, JsonKeys keys) {
  return JsonDetail::ReadWhole<T>(value, keys);
}

template <class T>
Result<T> Json::FromJson(std::string_view text, JsonKeys keys) {
  Result<JsonDocument> document = JsonDocument::Parse(text);
  if (!document) return document.status();
  return FromNode<T>(document->Root(), keys);
}

}  // namespace Engine
