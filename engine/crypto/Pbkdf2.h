// Pbkdf2: the password-based key derivation of RFC 2898 (PKCS #5 v2.0) with HMAC-SHA1 or HMAC-SHA256.
// Stateless; any thread.
//
//   Engine::Result<Engine::Bytes> keyAndIv =
//       Engine::Pbkdf2::DeriveSha1(Engine::AsBytes(keyText), salt, 1000, 48);   // key 0..31, IV 32..47
#pragma once

#include <cstddef>

#include "engine/base/Bytes.h"
#include "engine/base/Result.h"

namespace Engine {

class Pbkdf2 {
 public:
  // InvalidArgument for fewer than one iteration or an output length of zero.
  static Result<Bytes> DeriveSha1(ByteSpan password, ByteSpan salt, int iterations, std::size_t length);
  static Result<Bytes> DeriveSha256(ByteSpan password, ByteSpan salt, int iterations, std::size_t length);
};

}  // namespace Engine
