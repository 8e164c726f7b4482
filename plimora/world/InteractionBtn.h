// InteractionBtn: a context button of a place's button group (the town edit, the interest, the
// mirror's, a memo's): its clickable button, its guide bubble and the click action the group binds
// when it shows it. The template's own click targets stay on the button beside that action. A button
// left unpressed for the wait after its normal guide first showed gets the detail guide, once per
// wait; once pressed, never again. Owned by its GameObject; main thread only.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Button.h"
#include "plimora/lobby/NewGuideUI.h"

namespace Plimora {

class InteractionBtn : public Engine::Behaviour {
 public:
  // Set on the template; the guide bubble may be absent.
  bool _shouldWaitDetailGuide = true;
  int _detailGuideWaitMin = 5;
  Engine::Ref<Engine::Button> _btn;
  Engine::Ref<NewGuideUI> _guideUI;

  InteractionBtn() = default;
  // A copy starts without a bound action; it hooks its button when it wakes.
  InteractionBtn(const InteractionBtn& other)
      : Engine::Behaviour(other),
        _shouldWaitDetailGuide(other._shouldWaitDetailGuide),
        _detailGuideWaitMin(other._detailGuideWaitMin),
        _btn(other._btn),
        _guideUI(other._guideUI) {}

  Engine::Button* Btn() const { return _btn.get(); }
  NewGuideUI* GuideUI() const { return _guideUI.get(); }
  bool HasClickAction() const { return static_cast<bool>(_onClickAction); }
  bool IsClicked() const { return _isClicked; }

  // Binds the action (none allowed), shows the button and its normal guide.
  void Show(std::function<void()> onClickAction) {
    _onClickAction = std::move(onClickAction);
    gameObject()->SetActive(true);
    if (!_guideUI) return;
    if (!_normalGuideShowTime) _normalGuideShowTime = Engine::WallClock::Now();
    _guideUI->ShowNormalGuide();
  }
  void Hide() {
    _onClickAction = nullptr;
    gameObject()->SetActive(false);
  }

  // Strictly more than the wait since the normal guide showed; a yes starts the next wait.
  bool CanShowDetailGuide() {
    if (!_normalGuideShowTime) return false;
    if (Engine::WallClock::Now() - *_normalGuideShowTime <= std::chrono::minutes(_detailGuideWaitMin)) return false;
    _normalGuideShowTime.reset();
    return true;
  }

  void Awake() override {
    if (!_btn) return;
    _btn->onClick.AddListener([self = Engine::Ref<InteractionBtn>(this)] {
      if (!self) return;
      if (self->_onClickAction) {
        auto action = self->_onClickAction;  // the action may hide the button and clear itself
        action();
      }
      if (self) self->_isClicked = true;
    });
  }
  void FixedUpdate() override {
    if (_shouldWaitDetailGuide && _normalGuideShowTime && !_isClicked && _guideUI && CanShowDetailGuide())
      _guideUI->ShowDetailGuide();
  }

 private:
  std::function<void()> _onClickAction;
  bool _isClicked = false;
  std::optional<Engine::WallClock::TimePoint> _normalGuideShowTime;
};

}  // namespace Plimora
