// JsonWriter: writes a JsonValue tree as JSON text. Numbers with a fraction are the shortest text that
// reads back to the same double (std::to_chars), so a float stored through JsonCodec<float> comes out
// as its own shortest text. Json::Dump is the public face. Stateless; any thread.
#pragma once

#include <string>
#include <string_view>

#include "engine/json/JsonValue.h"

namespace Engine {

class JsonWriter {
 public:
  // indent < 0: compact; otherwise that many spaces per level, one member or item per line.
  static void Write(const JsonValue& value, int indent, std::string& out);
  // One text as a JSON string, quotes included, for writers that stream a known shape of document.
  static void WriteString(std::string_view text, std::string& out);
};

}  // namespace Engine
