// TextToMiboPhotoUI: the creation page for a sentence the user types, with a button that opens the
// template list instead. Owned by its GameObject; main thread only.
#pragma once

#include "plimora/photo/MiboPhotoCreatorUI.h"

namespace Plimora {

class TextToMiboPhotoUI : public MiboPhotoCreatorUI {
 public:
  Engine::Ref<Engine::Button> selectPhotoButton;

  void Show(OnCreate onClickCreated, OnClick onClickSelected) override;
};

}  // namespace Plimora
