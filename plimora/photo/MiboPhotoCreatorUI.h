// MiboPhotoCreatorUI: the base of the photo studio's creation pages: a back button that hides the
// page, an optional text input, and a create button that, with an input, is usable exactly when the
// input holds something besides spaces. So far only what the video-to-motion page builds on. Owned
// by its GameObject; main thread only.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Plimora {

class MiboPhotoCreatorUI : public Engine::Behaviour {
 public:
  using OnClick = std::function<void()>;

  Engine::Ref<Engine::Button> backButton;
  Engine::Ref<Engine::InputField> inputField;
  Engine::Ref<Engine::Button> createPhotoButton;

  void Start() override;
  void Update() override;
  // Activates the page; the pages decide what the two callbacks mean.
  virtual void Show(OnClick onClickCreated, OnClick onClickSelected);
};

}  // namespace Plimora
