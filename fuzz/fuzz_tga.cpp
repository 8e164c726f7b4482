// The TGA reader: a header that claims more than the bytes hold fails; a texture it makes has the
// header's size.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "plimora/space/TextureLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzCheck::Quiet();
  const std::vector<std::uint8_t> bytes(data, data + size);
  auto texture = ZARARezaz::TextureLoader::LoadTGA(bytes);
  if (texture) {
    FuzzCheck::Require(size >= 18 + static_cast<std::size_t>((*texture)->width()) * (*texture)->height() * 3,
                       "a texture never holds more pixels than the file");
    ZARARezaz::TextureLoader::SetNormalMap(**texture);
  }
  return 0;
}
