#include "plimora/floorplan/DwellprintHideDog.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Plimora {

void DwellprintHideDog::ShowTemplateDog() {
  ClearTemplateDog();
  StartCoroutine(Slide());
}

void DwellprintHideDog::ClearTemplateDog() {
  transform()->SetLocalPosition(_localstartVector);
  if (_selectTemplate) {
    _selectTemplate->SetActive(false);
    _selectTemplate->transform()->SetLocalScale({0, 0, 0});
  }
  ResetAnimator();
}

void DwellprintHideDog::ResetAnimator() {
  if (!animator) animator = GetComponentInChildren<Engine::Animator>(true);
  if (!animator) return;
  // Switching it off and on starts its state machine again.
  animator->SetEnabled(false);
  animator->SetEnabled(true);
}

void DwellprintHideDog::ShowSelectTemplate() {
  if (!_selectTemplate) return;
  _selectTemplate->SetActive(true);
  _selectTemplate->transform()->SetLocalScale({1, 1, 1});
}

Engine::Routine DwellprintHideDog::Slide() {
  float t = 0;
  while (t < 1) {
    t += Engine::Time::deltaTime() * speed;
    transform()->SetLocalPosition(_localstartVector + (_localendVector - _localstartVector) * std::clamp(t, 0.f, 1.f));
    co_await Engine::NextFrame();
  }
}

}  // namespace Plimora
