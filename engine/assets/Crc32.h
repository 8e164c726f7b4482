// Crc32: the CRC-32 checksum (IEEE 802.3, as zlib and PNG compute it) that bundle files carry and
// the server's bundle list gives. Stateless; any thread.
//
//   std::uint32_t crc = Engine::Crc32::Of(fileBytes);   // "123456789" gives 0xCBF43926
#pragma once

#include <cstdint>

#include "engine/base/Bytes.h"

namespace Engine {

class Crc32 {
 public:
  static std::uint32_t Of(ByteSpan data);
  // Continues a checksum over more data (start with 0).
  static std::uint32_t Update(std::uint32_t crc, ByteSpan data);
};

}  // namespace Engine
