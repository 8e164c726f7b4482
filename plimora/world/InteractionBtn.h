// InteractionBtn: a context button of a place's button group (the mirror's, the calendar's, a memo's):
// its clickable button, its guide bubble and the click action the group binds when it shows it. The
// template's own click targets stay on the button beside that action. So far only showing and
// hiding; the detail guide that follows an unclicked button comes with the places' own work. Owned by
// its GameObject; main thread only.
#pragma once

#include <functional>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/lobby/NewGuideUI.h"

namespace Plimora {

class InteractionBtn : public Engine::Behaviour {
 public:
  // Set on the template; the guide bubble may be absent.
  Engine::Ref<Engine::Button> _btn;
  Engine::Ref<NewGuideUI> _guideUI;

  InteractionBtn() = default;
  // A copy starts without a bound action; it hooks its button when it wakes.
  InteractionBtn(const InteractionBtn& other) : Engine::Behaviour(other), _btn(other._btn), _guideUI(other._guideUI) {}

  Engine::Button* Btn() const { return _btn.get(); }
  NewGuideUI* GuideUI() const { return _guideUI.get(); }
  bool HasClickAction() const { return static_cast<bool>(_onClickAction); }

  // Binds the action (none allowed), shows the button and its normal guide.
  void Show(std::function<void()> onClickAction) {
    _onClickAction = std::move(onClickAction);
    gameObject()->SetActive(true);
    if (_guideUI) _guideUI->ShowNormalGuide();
  }
  void Hide() {
    _onClickAction = nullptr;
    gameObject()->SetActive(false);
  }

  void Awake() override {
    if (!_btn) return;
    _btn->onClick.AddListener([self = Engine::Ref<InteractionBtn>(this)] {
      if (self && self->_onClickAction) {
        auto action = self->_onClickAction;  // the action may hide the button and clear itself
        action();
      }
    });
  }

 private:
  std::function<void()> _onClickAction;
};

}  // namespace Plimora
