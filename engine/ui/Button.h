// Button: a control whose click (a press and release on it, or Submit while selected) raises onClick
// while it is active and interactable. Listeners set up with the template stay apart from those added
// in code (see UIEvent). Owned by its GameObject; main thread only.
//
//   auto* ok = okObject->AddComponent<Engine::Button>();
//   ok->onClick.AddListener([] { Confirm(); });
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  Button() = default;
  Button(const Button& other) = default;

  UIEvent<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 private:
  void Press();
};

}  // namespace Engine
