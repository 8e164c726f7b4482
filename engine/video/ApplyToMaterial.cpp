/*
 * Hands the player's current picture to one material in the late update, setting the property only
 * when the picture differs.
 */
#include "engine/video/ApplyToMaterial.h"

namespace Engine {

void ApplyToMaterial::Apply(Material& material, const std::string& property, const std::shared_ptr<Texture2D>& picture) {
  if (material.GetTexture(property) != picture) material.SetTexture(property, picture);
}

void ApplyToMaterial::LateUpdate() {
  if (!material_ || !player_) return;
  Apply(*material_, property_, player_->texture());
}

}  // namespace Engine
