/*
 * Moves and scales a map image from touch input and eases it back when it is let go too far out.
 * The drag handler reads the fingers from the input system, not from the event. Start must have
 * run first, as it derives the reach that the release check and the pull back both use. The pull
 * back runs as a routine over several frames and ends when a touch sets the shared flag.
 */
#include "plimora/world/PitchZoom.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"

namespace Plimora {

namespace {

constexpr float kPullBackShare = 0.4f;
constexpr float kPullBackSlack = 10;
// Per second: at 60 frames a second each step covers 12 / 60 = 0.2 of the remaining way.
constexpr float kPullBackRate = 12;

}  // namespace

void PitchZoom::Start() {
  // A map 400 high gets a reach of 100 at scale 1.
  if (zoomTarget) maxDistance = zoomTarget->rect().height * 0.25f;
}

void PitchZoom::ZoomTargetInit() {
  if (!zoomTarget) return;
  zoomTarget->SetLocalScale(Engine::Vector3::one());
  zoomTarget->SetAnchoredPosition(Engine::Vector2(0, 0));
}

void PitchZoom::Zoom(float increment) {
  if (!zoomTarget) return;
  const float scale = zoomTarget->localScale().x;
  // As the step is a fifth of the tested increment, a scale that starts within the bounds stays
  // within them: 1 + 0.5 passes and gives 1.1.
  if (scale + increment < kMinScale || scale + increment > kMaxScale) return;
  const float step = increment * 0.2f;
  zoomTarget->SetLocalScale(zoomTarget->localScale() + Engine::Vector3(step, step, step));
}

void PitchZoom::OnPointerDown(Engine::PointerEventData&) { isTouch = true; }

void PitchZoom::OnDrag(Engine::PointerEventData&) {
  if (!zoomTarget) return;
  if (Engine::Input::touchCount() == 1) {
    touch = Engine::Input::GetTouch(0);
    if (touch.deltaPosition.magnitude() < 0.00001f) return;
    zoomTarget->SetAnchoredPosition(zoomTarget->anchoredPosition() + touch.deltaPosition);
  } else if (Engine::Input::touchCount() == 2) {
    touchZero = Engine::Input::GetTouch(0);
    touchOne = Engine::Input::GetTouch(1);
    const float now = Engine::Vector2::Distance(touchZero.position, touchOne.position);
    // Taking off each finger's last movement gives the distance before it. Spreading by 50 pixels
    // makes an increment of 0.5, so the scale grows by 0.1.
    const float before = Engine::Vector2::Distance(touchZero.position - touchZero.deltaPosition,
                                                   touchOne.position - touchOne.deltaPosition);
    Zoom((now - before) * 0.01f);
  }
}

void PitchZoom::OnPointerUp(Engine::PointerEventData&) {
  isTouch = false;
  // The reach grows with the scale: 100 at scale 1 becomes 150 at 1.5.
  if (zoomTarget && zoomTarget->anchoredPosition().magnitude() > maxDistance * zoomTarget->localScale().x)
    ResetPosition();
}

// Toward the point at 40 % of the reach in the same direction, not to the centre; a new touch stops it.
Engine::Routine PitchZoom::PullBack() {
  while (zoomTarget && !isTouch) {
    const Engine::Vector2 position = zoomTarget->anchoredPosition();
    const float radius = maxDistance * kPullBackShare * zoomTarget->localScale().x;
    // Steps in proportion to the rest never quite arrive, so the slack ends the loop: with a reach
    // of 100 at scale 1 the goal is 40 and it stops at 50 or less.
    if (position.magnitude() <= radius + kPullBackSlack) break;
    const Engine::Vector2 goal = position.normalized() * radius;
    // Capped at 1 so that a frame longer than 1/12 second lands on the goal and does not
    // overshoot.
    const float share = std::min(1.0f, std::max(0.0f, kPullBackRate * Engine::Time::deltaTime()));
    zoomTarget->SetAnchoredPosition(position + (goal - position) * share);
    co_await Engine::NextFrame();
  }
}

}  // namespace Plimora
