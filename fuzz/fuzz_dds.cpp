// The DDS reader: never fails, never reads past the file; a file it cannot read gives the blank
// 8x8 texture.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/render/TextureFormat.h"
#include "fuzz/FuzzCheck.h"
#include "plimora/space/TextureLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzCheck::Quiet();
  const std::vector<std::uint8_t> bytes(data, data + size);
  auto texture = ZARARezaz::TextureLoader::LoadDDS(bytes, "fuzz.dds");
  FuzzCheck::Require(texture != nullptr, "a texture always comes back");
  if (Engine::IsCompressed(texture->format()))
    FuzzCheck::Require(size >= 128 + Engine::TextureDataSize(texture->format(), texture->width(), texture->height()),
                       "compressed data comes from inside the file");
  return 0;
}
