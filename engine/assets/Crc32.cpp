/*
 * Computes CRC-32 one byte at a time from a 256-entry table built at compile time; Of is a single
 * Update from 0.
 */
#include "engine/assets/Crc32.h"

#include <array>

namespace Engine {
namespace {

constexpr std::array<std::uint32_t, 256> MakeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kTable = MakeTable();

}  // namespace

std::uint32_t Crc32::Update(std::uint32_t crc, ByteSpan data) {
  // Undoes the inversion that ended the previous call, so pieces chain: Update(Of(a), b) equals Of
  // of a followed by b.
  crc = ~crc;
  for (std::uint8_t b : data) crc = kTable[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::uint32_t Crc32::Of(ByteSpan data) { return Update(0, data); }

}  // namespace Engine
