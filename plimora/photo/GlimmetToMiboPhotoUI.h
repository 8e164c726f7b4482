// GlimmetToMiboPhotoUI: the creation page the message and memo writers reach: the photo is made
// from the text being written (kept by the data service), not from the page's input. Owned by its
// GameObject; main thread only.
#pragma once

#include "engine/core/GameObject.h"
#include "plimora/photo/MiboPhotoCreatorUI.h"

namespace Plimora {

class GlimmetToMiboPhotoUI : public MiboPhotoCreatorUI {
 public:
  Engine::Ref<Engine::Button> selectPhotoButton;
  Engine::Ref<Engine::GameObject> panel;

  // The create button keeps the state the template gives it.
  void Start() override { BindBackButton(); }
  void Update() override {}
  void Show(OnCreate onClickCreated, OnClick onClickSelected) override;
};

}  // namespace Plimora
