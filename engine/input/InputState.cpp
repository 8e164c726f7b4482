/*
 * Holds the device state and moves it on once per frame. BeginFrame expires what lasted one frame,
 * runs the actions queued for this frame and then derives the simulated mouse from the resulting
 * touches. That order matters, since each step works on what the one before it left.
 */
#include "engine/input/InputState.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace Engine {

InputState& InputState::Get() {
  static InputState state;
  static bool hooked = [] {
    // Before every other FrameStart reader (the UI's pointer dispatch runs after it).
    AddFrameHook(FrameHook::FrameStart, [] { state.BeginFrame(); }, -500);
    AddResetHook([] { state.Clear(); });
    return true;
  }();
  (void)hooked;
  return state;
}

// Slot 0 is the next frame, and missing slots are added empty: framesAhead 2 on an empty queue
// makes three. It must not be negative.
void InputState::Schedule(int framesAhead, Action action) {
  while (static_cast<int>(pending_.size()) <= framesAhead) pending_.emplace_back();
  pending_[framesAhead].push_back(std::move(action));
}

void InputState::BeginFrame() {
  for (auto& k : keys) k.down = k.up = false;
  for (auto& b : mouse) b.down = b.up = false;
  mouseScrollDelta = Vector2::zero();
  inputString.clear();
  beganThisFrame.clear();
  std::erase_if(touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  const float dt = Time::unscaledDeltaTime();
  for (Touch& t : touches) {
    // Touches carried over count as still until an action below moves or ends them.
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2::zero();
    t.deltaTime = dt;
  }
  if (!pending_.empty()) {
    // Taken off the queue before it runs, so an action may call Schedule without disturbing this
    // loop.
    std::vector<Action> batch = std::move(pending_.front());
    pending_.pop_front();
    for (Action& a : batch) a(*this);
  }
  SimulateMouse();
}

void InputState::SimulateMouse() {
  if (!simulateMouseWithTouches) {
    // Switching the simulation off in mid-touch would otherwise leave button 0 held.
    if (mouseFinger) mouse[0].Release();
    mouseFinger.reset();
    return;
  }
  if (!mouseFinger) {
    auto began =
        std::find_if(touches.begin(), touches.end(), [](const Touch& t) { return t.phase == TouchPhase::Began; });
    if (began == touches.end()) return;
    mouseFinger = began->fingerId;
    mouse[0].Press();
  }
  const Touch* finger = FindTouch(*mouseFinger);
  // Copied before the release below, so the button goes up at the finger's last position.
  if (finger) mousePosition = finger->position;
  if (!finger || finger->phase == TouchPhase::Ended || finger->phase == TouchPhase::Canceled) {
    mouse[0].Release();
    mouseFinger.reset();
  }
}

// Also drops the queued actions and the simulation switch.
void InputState::Clear() { *this = InputState(); }

Touch* InputState::FindTouch(int fingerId) {
  auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
  return it == touches.end() ? nullptr : &*it;
}

}  // namespace Engine
