// Base64: the standard alphabet of RFC 4648 with "=" padding and no line breaks, as the backend and
// the scene files use it. Stateless; any thread.
//
//   std::string text = Engine::Base64::Encode(cipher);
//   Engine::Result<Engine::Bytes> bytes = Engine::Base64::Decode(text);   // Malformed on bad input
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Bytes.h"
#include "engine/base/Result.h"

namespace Engine {

class Base64 {
 public:
  static std::string Encode(ByteSpan bytes);
  // Strict: the length must be a multiple of 4, padding only at the end, no whitespace, no URL-safe
  // letters. A failure is Malformed with the byte offset of the first bad character.
  static Result<Bytes> Decode(std::string_view text);
};

}  // namespace Engine
