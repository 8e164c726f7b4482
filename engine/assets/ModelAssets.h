// ModelAssets: the meshes, materials and textures one model import made, in the order it made them.
// Shared by the import result and the model's ModelAssetReleaser. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace Engine {

struct ModelAssets {
  std::vector<std::shared_ptr<Mesh>> meshes;
  std::vector<std::shared_ptr<Material>> materials;
  std::vector<std::shared_ptr<Texture2D>> textures;

  void Clear() {
    meshes.clear();
    materials.clear();
    textures.clear();
  }
};

}  // namespace Engine
