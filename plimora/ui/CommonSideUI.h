// CommonSideUI: the frame of a side page: back, left and right buttons and a page text. The back
// button closes the page (hides its object); the pages derived from it use the rest. Owned by its
// GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Plimora::UI {

class CommonSideUI : public Engine::Behaviour {
 public:
  // Parts set on the template.
  Engine::Ref<Engine::Button> backButton;
  Engine::Ref<Engine::Button> leftButton;
  Engine::Ref<Engine::Button> rightButton;
  Engine::Ref<Engine::Text> pageText;

  CommonSideUI() = default;
  CommonSideUI(const CommonSideUI& other) = default;

  void Start() override;
  virtual void OnClose();
};

}  // namespace Plimora::UI
