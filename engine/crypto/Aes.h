// Aes: AES in CBC mode with PKCS#7 padding, the key size (128, 192 or 256 bits) taken from the key.
// Stateless; any thread. Wrong sizes and undecryptable input come back as a failed Result.
//
//   Engine::Result<Engine::Bytes> cipher = Engine::Aes::EncryptCbc(key32, iv16, Engine::AsBytes(text));
//   Engine::Result<Engine::Bytes> plain = Engine::Aes::DecryptCbc(key32, iv16, *cipher);
#pragma once

#include <cstddef>

#include "engine/base/Bytes.h"
#include "engine/base/Result.h"

namespace Engine {

class Aes {
 public:
  static constexpr std::size_t kBlockSize = 16;

  // InvalidArgument for a key that is not 16, 24 or 32 bytes or an IV that is not 16. The output is
  // always one to sixteen bytes longer than the input (a whole padding block for aligned input).
  static Result<Bytes> EncryptCbc(ByteSpan key, ByteSpan iv, ByteSpan plaintext);
  // As above for key and IV; Malformed for a length that is not a positive multiple of the block;
  // CryptoFailure when the padding does not check out (usually the wrong key).
  static Result<Bytes> DecryptCbc(ByteSpan key, ByteSpan iv, ByteSpan ciphertext);
};

}  // namespace Engine
