// AINPCPetView: a raw image that shows the pet chat's preview pet: a camera of its own, filming only
// the UI layer the preview pet stands on, is put in front of the pet every frame and draws into a
// render texture the image shows. The talk button's picture and the chat's stage are each one.
// Owned by its GameObject, which carries the image; the camera's object is its own. Main thread only.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

namespace Plimora {

class Pet;

class AINPCPetView : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::RawImage> image;
  int pixels = 512;  // the texture's side
  Engine::Color backdrop{0.85f, 0.93f, 1, 1};

  AINPCPetView() = default;
  AINPCPetView(const AINPCPetView& other) = default;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

  Engine::Camera* ViewCamera() const { return camera_.get(); }
  // Puts the camera in front of the pet's face; films nothing without one.
  void Frame(const Pet* pet);

 private:
  Engine::Ref<Engine::Camera> camera_;
  std::shared_ptr<Engine::RenderTexture> texture_;
};

}  // namespace Plimora
