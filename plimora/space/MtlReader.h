// MtlReader: turns the text of an MTL material library into materials, in file order: each starts
// with the legacy diffuse shader and takes the colours, texture maps, transparency and gloss of its
// statements under the property names the model's shaders use. Texture files are found through the
// caller's resolver, which keeps them inside the model's folder. Stateless; main thread only.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Result.h"
#include "engine/render/Material.h"

namespace ZARARezaz {

class MtlReader {
 public:
  using Materials = std::vector<std::shared_ptr<Engine::Material>>;
  // The file a "map_Kd" or "map_Bump" statement names, or none.
  using Resolver = std::function<std::optional<std::filesystem::path>(std::string_view data)>;

  // A material statement before the first "newmtl", a value that does not parse and a TGA map that
  // cannot be read fail the read; a missing texture file is skipped.
  static Engine::Result<Materials> Read(std::string_view text, const Resolver& resolve);
};

}  // namespace ZARARezaz
