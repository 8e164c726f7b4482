/*
 * Switches between two sides, with the text colours set at a stroke and the bar moved over several
 * frames by a coroutine. A click on the side already selected is ignored; otherwise the handler
 * starts Slide and raises that side's event. Reset takes the direct way to side 0 without the
 * coroutine.
 */
#include "plimora/ui/CustomToggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Plimora::UI {

void CustomToggle::Awake() {
  if (_button0) _button0Text = _button0->GetComponentInChildren<Engine::Text>(true);
  if (_button1) _button1Text = _button1->GetComponentInChildren<Engine::Text>(true);
  // Raises OnClickButton0 too, so listeners attached before waking hear side 0 once without a
  // click.
  Reset();
}

void CustomToggle::Reset() {
  _isOn = false;
  if (_toggleBar) _toggleBar->SetAnchoredPosition(_targetPos0);
  SetButtonTextColor(false);
  OnClickButton0.Invoke();
}

// The selected side gets _onTextColor, whichever side it is: with isOn false that is button 0.
void CustomToggle::SetButtonTextColor(bool isOn) {
  if (_button0Text) _button0Text->SetColor(isOn ? _offTextColor : _onTextColor);
  if (_button1Text) _button1Text->SetColor(isOn ? _onTextColor : _offTextColor);
}

void CustomToggle::OnButton0Clicked() {
  if (!_isOn) return;
  StartCoroutine(Slide(false));
  OnClickButton0.Invoke();
}

void CustomToggle::OnButton1Clicked() {
  if (_isOn) return;
  StartCoroutine(Slide(true));
  OnClickButton1.Invoke();
}

Engine::Routine CustomToggle::Slide(bool toOn) {
  _isOn = toOn;
  SetButtonTextColor(toOn);
  const Engine::Vector2 from = toOn ? _targetPos0 : _targetPos1;
  const Engine::Vector2 to = toOn ? _targetPos1 : _targetPos0;
  float elapsed = 0;
  // At 0.02 s a frame, t grows by 0.2 a step, so the slide takes about five frames. The clamp
  // keeps a long frame from carrying the bar past its target.
  while (elapsed < BAR_ANIM_PLAY_TIME) {
    elapsed += Engine::Time::deltaTime();
    const float t = Engine::Mathf::Clamp01(elapsed / BAR_ANIM_PLAY_TIME);
    if (_toggleBar) _toggleBar->SetAnchoredPosition(Engine::Vector2::Lerp(from, to, t));
    co_await Engine::NextFrame();
  }
  // Puts the bar exactly on the target, free of rounding from the interpolation.
  if (_toggleBar) _toggleBar->SetAnchoredPosition(to);
  co_await Engine::NextFrame();
}

}  // namespace Plimora::UI
