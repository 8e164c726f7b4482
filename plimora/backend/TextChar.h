// TextChar: a single character that a server record carries as a one-letter JSON text ("Y", "N").
// An empty text or null reads as '\0'; a longer text is refused. A plain value; any thread.
//
//   struct ResGetTown { TextChar userTownOpenYn; ... };
//   bool open = PlimoraDataBaseExtension::ToBool(town.userTownOpenYn);
#pragma once

#include "engine/json/JsonCodecFwd.h"

namespace Plimora::Network {

struct TextChar {
  constexpr TextChar() = default;
  constexpr TextChar(char c) : value(c) {}
  constexpr operator char() const { return value; }

  char value = '\0';
};

}  // namespace Plimora::Network

template <>
struct Engine::JsonCodec<Plimora::Network::TextChar> {
  static bool Read(const JsonValue& json, Plimora::Network::TextChar& out, const JsonPath& path);
  static JsonValue Write(Plimora::Network::TextChar value);
};
