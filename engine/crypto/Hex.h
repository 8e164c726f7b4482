// Hex: bytes as lower-case hexadecimal text and back. Stateless; any thread.
//
//   std::string text = Engine::Hex::Encode(digest);          // "ba7816bf..."
//   Engine::Result<Engine::Bytes> bytes = Engine::Hex::Decode("BA78");
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Bytes.h"
#include "engine/base/Result.h"

namespace Engine {

class Hex {
 public:
  static std::string Encode(ByteSpan bytes);
  // Either case; an odd length or a non-hex character is Malformed, with its byte offset.
  static Result<Bytes> Decode(std::string_view text);
};

}  // namespace Engine
