// LetterBtnUI: the HUD button of the letter box, with the mark of an unread letter; its first click
// makes the letter box from its template. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/social/LetterBoxUI.h"

namespace Plimora {

class LetterBtnUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::GameObject> _alertPoint;

  LetterBtnUI() = default;
  LetterBtnUI(const LetterBtnUI& other) : Engine::Behaviour(other), _alertPoint(other._alertPoint) {}

  void Update() override;
  void OnClickLetterBtn();
  LetterBoxUI* LetterBox() const { return letterBoxUI.get(); }

 private:
  Engine::Ref<LetterBoxUI> letterBoxUI;
};

}  // namespace Plimora
