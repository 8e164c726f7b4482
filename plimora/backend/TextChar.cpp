/*
 * Converts between a JSON string and a single char, with '\0' standing for both null and the empty
 * string. Write turns '\0' into an empty string, so a null that was read is written back as "".
 */
#include "plimora/backend/TextChar.h"

#include <string>

#include "engine/json/JsonCodec.h"

namespace Engine {

bool JsonCodec<Plimora::Network::TextChar>::Read(const JsonValue& json, Plimora::Network::TextChar& out,
                                                  const JsonPath& path) {
  if (json.is_null()) {
    out = '\0';
    return true;
  }
  const auto* text = json.get_ptr<const std::string*>();
  if (text == nullptr) return path.WrongKind("one-letter string", json);
  // The size counts bytes, so a single Hangul letter, three bytes in UTF-8, is refused too.
  if (text->size() > 1)
    return path.Fail(StatusCode::WrongKind, "expected a one-letter string, found " + std::to_string(text->size()) + " bytes");
  out = text->empty() ? '\0' : (*text)[0];
  return true;
}

JsonValue JsonCodec<Plimora::Network::TextChar>::Write(Plimora::Network::TextChar value) {
  return value.value == '\0' ? JsonValue(std::string()) : JsonValue(std::string(1, value.value));
}

}  // namespace Engine
