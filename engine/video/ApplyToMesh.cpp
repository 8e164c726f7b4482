/*
 * Gives the player's current picture to each material of the renderer, passing over empty slots.
 */
#include "engine/video/ApplyToMesh.h"

#include "engine/video/ApplyToMaterial.h"

namespace Engine {

void ApplyToMesh::LateUpdate() {
  if (!renderer_ || !player_) return;
  const std::shared_ptr<Texture2D> picture = player_->texture();
  for (const auto& material : renderer_->sharedMaterials()) {
    if (material) ApplyToMaterial::Apply(*material, property_, picture);
  }
}

}  // namespace Engine
