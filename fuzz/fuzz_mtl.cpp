// The MTL reader: any text gives materials or fails with a place. Texture statements resolve to no
// file, so only the statements themselves are read.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "plimora/space/MtlReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzCheck::Quiet();
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto materials = ZARARezaz::MtlReader::Read(text, [](std::string_view) { return std::nullopt; });
  if (!materials) FuzzCheck::Require(materials.status().position().has_value(), "a failure has a place");
  return 0;
}
