// ApplyToMesh: puts a MediaPlayer's picture on the texture property of every material of a mesh
// renderer, every frame; the renderer can change while it plays. Owned by its GameObject; main
// thread only.
//
//   auto* apply = screen->AddComponent<Engine::ApplyToMesh>();
//   apply->SetPlayer(player);
//   apply->SetMeshRenderer(renderer);
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/video/MediaPlayer.h"

namespace Engine {

class ApplyToMesh : public Behaviour {
 public:
  MediaPlayer* player() const { return player_.get(); }
  void SetPlayer(MediaPlayer* player) { player_ = Ref<MediaPlayer>(player); }
  Renderer* meshRenderer() const { return renderer_.get(); }
  // Another renderer takes the picture from the next frame on; the last one keeps what it had.
  void SetMeshRenderer(Renderer* renderer) { renderer_ = Ref<Renderer>(renderer); }
  const std::string& texturePropertyName() const { return property_; }
  void SetTexturePropertyName(std::string name) { property_ = std::move(name); }

  void LateUpdate() override;

 private:
  Ref<MediaPlayer> player_;
  Ref<Renderer> renderer_;
  std::string property_ = "_MainTex";
};

}  // namespace Engine
