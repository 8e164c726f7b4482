// Crc32: the CRC-32 checksum (IEEE 802.3, as zlib and PNG compute it). Bundle files carry it, the server's
// bundle list gives it, and the animator's and shader's name hashes are it, so one table serves them all.
// Stateless; any thread.
//
//   std::uint32_t crc = Engine::Crc32::Of(fileBytes);   // "123456789" gives 0xCBF43926
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/base/Bytes.h"

namespace Engine {

namespace detail {
constexpr std::array<std::uint32_t, 256> MakeCrc32Table() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}
inline constexpr std::array<std::uint32_t, 256> kCrc32Table = MakeCrc32Table();
}  // namespace detail

class Crc32 {
 public:
  static std::uint32_t Of(ByteSpan data) { return Update(0, data); }
  static std::uint32_t Of(std::string_view text) { return Update(0, AsBytes(text)); }
  // Continues a checksum over more data (start with 0).
  static std::uint32_t Update(std::uint32_t crc, ByteSpan data) {
    crc = ~crc;
    for (std::uint8_t b : data) crc = detail::kCrc32Table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return ~crc;
  }

};

}  // namespace Engine
