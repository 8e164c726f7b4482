// Utf16Le: UTF-8 text to UTF-16 little-endian bytes (no byte-order mark) and back, for ciphers whose
// plain text is UTF-16. Stateless; any thread.
//
//   Engine::Result<Engine::Bytes> wide = Engine::Utf16Le::FromUtf8("안녕");   // 4 bytes
//   Engine::Result<std::string> text = Engine::Utf16Le::ToUtf8(*wide);
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Bytes.h"
#include "engine/base/Result.h"

namespace Engine {

class Utf16Le {
 public:
  // Malformed at the offending byte for truncated, overlong or out-of-range sequences and for
  // encoded surrogates.
  static Result<Bytes> FromUtf8(std::string_view utf8);
  // Malformed at the offending byte for an odd length or an unpaired surrogate.
  static Result<std::string> ToUtf8(ByteSpan utf16);
  // The same, but each unpaired surrogate and a dangling last byte become U+FFFD: for texts that may
  // have been decrypted under the wrong key and are shown rather than trusted.
  static std::string ToUtf8Lossy(ByteSpan utf16);
};

}  // namespace Engine
