// ZurIduzNextwingPicture: a picture frame of the campus showroom: it fetches an exhibit's picture
// with the user's token and puts it on its own material; a picture that does not come leaves the
// frame as it was. Owned by its GameObject; main thread only.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "plimora/backend/ExhibitionRecords.h"

namespace Plimora {

class ZurIduzNextwingPicture : public Engine::Behaviour {
 public:
  // A frame with its picture surface, which starts dark.
  static constexpr const char* kTemplate = "Blueprints/ZurIduz/NextwingPicture";
  static void BuildTemplate(Engine::GameObject& root);

  // Set in the scene.
  Engine::Ref<Engine::MeshRenderer> _renderer;

  ZurIduzNextwingPicture() = default;
  ZurIduzNextwingPicture(const ZurIduzNextwingPicture& other) : Engine::Behaviour(other), _renderer(other._renderer) {}

  void Init(const Network::ExhibitionRoomDetail& info);
  void SetTexture(std::shared_ptr<Engine::Texture> texture);
  const std::shared_ptr<Engine::Material>& Material() const { return _material; }

  void Awake() override;

 private:
  std::shared_ptr<Engine::Material> _material;
};

}  // namespace Plimora
