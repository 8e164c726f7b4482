// Hash: one-shot digests and HMAC over bytes in memory, raw or as lower-case hex. Stateless; any
// thread. Digests cannot fail on valid memory; a library failure is treated as our own bug.
//
//   Engine::Bytes digest = Engine::Hash::Sha256(Engine::AsBytes(text));       // 32 bytes
//   std::string sum = Engine::Hash::Md5Hex(fileBytes);                           // 32 hex digits
//   Engine::Bytes mac = Engine::Hash::HmacSha256(key, Engine::AsBytes(message));
#pragma once

#include <string>

#include "engine/base/Bytes.h"

namespace Engine {

class Hash {
 public:
  static Bytes Sha256(ByteSpan data);
  static Bytes Sha1(ByteSpan data);
  static Bytes Md5(ByteSpan data);
  static Bytes HmacSha256(ByteSpan key, ByteSpan data);

  static std::string Sha256Hex(ByteSpan data);
  static std::string Sha1Hex(ByteSpan data);
  static std::string Md5Hex(ByteSpan data);
  static std::string HmacSha256Hex(ByteSpan key, ByteSpan data);
};

}  // namespace Engine
