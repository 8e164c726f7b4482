// ApplyToMaterial: puts a MediaPlayer's picture on a material's texture property every frame (a
// new picture, a player that closed). Owned by its GameObject; main thread only.
//
//   auto* apply = wall->AddComponent<Engine::ApplyToMaterial>();
//   apply->SetPlayer(player);
//   apply->SetMaterial(renderer->sharedMaterial());
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/video/MediaPlayer.h"

namespace Engine {

class ApplyToMaterial : public Behaviour {
 public:
  MediaPlayer* player() const { return player_.get(); }
  void SetPlayer(MediaPlayer* player) { player_ = Ref<MediaPlayer>(player); }
  const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
  // "_MainTex" unless set.
  const std::string& texturePropertyName() const { return property_; }
  void SetTexturePropertyName(std::string name) { property_ = std::move(name); }

  void LateUpdate() override;

  // Sets the property unless it already holds the picture (ApplyToMesh does the same per material).
  static void Apply(Material& material, const std::string& property, const std::shared_ptr<Texture2D>& picture);

 private:
  Ref<MediaPlayer> player_;
  std::shared_ptr<Material> material_;
  std::string property_ = "_MainTex";
};

}  // namespace Engine
