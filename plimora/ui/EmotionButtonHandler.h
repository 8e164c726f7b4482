// EmotionButtonHandler: the overlay's emotion button: it switches the right-hand buttons off and
// opens the emotion picker; the player controller turns it off while swimming. Lives on the
// button's GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/avatar/SelectEmotionUI.h"

namespace Plimora::UI {

class EmotionButtonHandler : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<SelectEmotionUI> _emotionUI;

  EmotionButtonHandler() = default;
  EmotionButtonHandler(const EmotionButtonHandler& other) = default;

  void Awake() override { _button = GetComponent<Engine::Button>(); }
  void OnEnable() override;
  void OnDisable() override;

  void OnClick();
  // Off closes the picker first.
  void SetButtonInteractable(bool interactable);
  void CloseUI();

 private:
  Engine::Ref<Engine::Button> _button;
  Engine::EventHandle _handle = 0;
};

}  // namespace Plimora::UI
