/*
 * Turns each call into an action on InputState's queue, which runs at the start of the chosen
 * frame. Checks that depend on the state then, such as whether a finger is down or a keyboard is
 * open, sit inside the action; mouse button numbers are checked at the call. Actions for one frame
 * run in the order they were queued. The helpers that span frames are built from the single-step
 * calls with growing framesAhead values. SetKeyboardHeight is the exception: it writes at once.
 */
#include "engine/input/InputDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyboardState.h"
#include "engine/input/TouchScreenKeyboard.h"

namespace Engine {
namespace {

ButtonState& KeyOf(InputState& s, KeyCode key) { return s.keys[static_cast<std::size_t>(key)]; }

// Runs at the call, not in the queued action, so an assert points at the caller and the actions
// can index s.mouse without a check of their own.
bool ValidButton(int button) {
  if (button >= 0 && button < InputState::kMouseButtons) return true;
  Debug::Assert(false, "InputDriver: mouse button " + std::to_string(button) + " does not exist");
  return false;
}

// Shared by EndTouch and CancelTouch, which differ only in the phase they leave. The touch stays
// in the list with that phase for readers to see; the next BeginFrame removes it.
void EndOrCancel(int fingerId, int framesAhead, TouchPhase phase) {
  InputState::Get().Schedule(framesAhead, [fingerId, phase](InputState& s) {
    Touch* t = s.FindTouch(fingerId);
    if (!t) {
      Debug::LogWarning("InputDriver: finger " + std::to_string(fingerId) + " is not down");
      return;
    }
    // Every touch shows its Began for one whole frame first.
    if (std::count(s.beganThisFrame.begin(), s.beganThisFrame.end(), fingerId)) {
      // BeginFrame has already taken the running batch off the queue, so 0 here means the
      // following frame. A begin and an end both queued for frame 1 show Began in frame 1 and
      // Ended in frame 2, when beganThisFrame has been cleared.
      EndOrCancel(fingerId, 0, phase);
      return;
    }
    t->phase = phase;
  });
}

// Looks the keyboard up when the frame comes, so an action may be queued before the keyboard
// opens.
void OnKeyboard(int framesAhead, std::function<void(TouchScreenKeyboard&)> act) {
  InputState::Get().Schedule(framesAhead, [act = std::move(act)](InputState&) {
    auto kb = TouchScreenKeyboard::Current();
    if (!kb) {
      Debug::LogWarning("InputDriver: no on-screen keyboard is open");
      return;
    }
    act(*kb);
  });
}

}  // namespace

void InputDriver::PressKey(KeyCode key, int framesAhead) {
  InputState::Get().Schedule(framesAhead, [key](InputState& s) {
    // A key already held gets no new down flag from Press, but the lines below still type its
    // character.
    KeyOf(s, key).Press();
    if (key == KeyCode::Return || key == KeyCode::KeypadEnter) s.inputString += '\n';
    if (key == KeyCode::Backspace) s.inputString += '\b';
  });
}

void InputDriver::ReleaseKey(KeyCode key, int framesAhead) {
  InputState::Get().Schedule(framesAhead, [key](InputState& s) { KeyOf(s, key).Release(); });
}

void InputDriver::TapKey(KeyCode key) {
  PressKey(key, 0);
  ReleaseKey(key, 1);
}

void InputDriver::TypeText(std::string text, int framesAhead) {
  // Appends, so several calls for one frame join up in queue order, together with the characters
  // from PressKey.
  InputState::Get().Schedule(framesAhead, [text = std::move(text)](InputState& s) { s.inputString += text; });
}

void InputDriver::MoveMouse(Vector2 position, int framesAhead) {
  InputState::Get().Schedule(framesAhead, [position](InputState& s) {
    s.mousePosition = position;
    s.mousePresent = true;
  });
}

void InputDriver::PressMouse(int button, int framesAhead) {
  if (!ValidButton(button)) return;
  InputState::Get().Schedule(framesAhead, [button](InputState& s) {
    s.mouse[button].Press();
    s.mousePresent = true;
  });
}

void InputDriver::ReleaseMouse(int button, int framesAhead) {
  if (!ValidButton(button)) return;
  InputState::Get().Schedule(framesAhead, [button](InputState& s) { s.mouse[button].Release(); });
}

void InputDriver::ScrollMouse(Vector2 delta, int framesAhead) {
  InputState::Get().Schedule(framesAhead, [delta](InputState& s) {
    // Adds up within a frame: scrolls of -2 and -1 read as -3. BeginFrame puts the sum back to
    // zero.
    s.mouseScrollDelta = s.mouseScrollDelta + delta;
    s.mousePresent = true;
  });
}

void InputDriver::Click(Vector2 position, int button) {
  MoveMouse(position, 0);
  PressMouse(button, 0);
  ReleaseMouse(button, 1);
}

// A finger that ended in the previous frame may begin again, because BeginFrame drops ended
// touches before the actions run. In the very frame of its end it still counts as down, and the
// new touch is refused with a warning.
void InputDriver::BeginTouch(int fingerId, Vector2 position, int framesAhead) {
  InputState::Get().Schedule(framesAhead, [fingerId, position](InputState& s) {
    if (s.FindTouch(fingerId)) {
      Debug::LogWarning("InputDriver: finger " + std::to_string(fingerId) + " is already down");
      return;
    }
    Touch t;
    t.fingerId = fingerId;
    t.position = position;
    t.phase = TouchPhase::Began;
    s.touches.push_back(t);
    s.beganThisFrame.push_back(fingerId);
  });
}

void InputDriver::MoveTouch(int fingerId, Vector2 position, int framesAhead) {
  InputState::Get().Schedule(framesAhead, [fingerId, position](InputState& s) {
    Touch* t = s.FindTouch(fingerId);
    if (!t) {
      Debug::LogWarning("InputDriver: finger " + std::to_string(fingerId) + " is not down");
      return;
    }
    // Sums the moves of one frame: from x 0 to 10 and then to 25 gives 10 + 15 = 25, the whole
    // distance since the last frame.
    t->deltaPosition = t->deltaPosition + (position - t->position);
    t->position = position;
    // A move in the frame the touch began changes its position but keeps Began, or readers would
    // miss the start of the touch.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
  });
}

void InputDriver::EndTouch(int fingerId, int framesAhead) { EndOrCancel(fingerId, framesAhead, TouchPhase::Ended); }

void InputDriver::CancelTouch(int fingerId, int framesAhead) {
  EndOrCancel(fingerId, framesAhead, TouchPhase::Canceled);
}

void InputDriver::Tap(Vector2 position, int fingerId) {
  BeginTouch(fingerId, position, 0);
  EndTouch(fingerId, 1);
}

// The moves land in frames 1 to steps after the Began frame. From y 100 to 160 in 2 steps: Began
// at 100, moves to 130 and 160, then Ended at 160.
void InputDriver::Drag(int fingerId, Vector2 from, Vector2 to, int steps) {
  // Keeps the division below from hitting zero; a count of 0 or less becomes a single move
  // straight to the end.
  steps = std::max(steps, 1);
  BeginTouch(fingerId, from, 0);
  for (int i = 1; i <= steps; ++i) MoveTouch(fingerId, Vector2::LerpUnclamped(from, to, float(i) / steps), i);
  EndTouch(fingerId, steps + 1);
}

// Uses finger ids 0 and 1, so neither may be down already. Around x 500, going from 100 to 300
// apart in 2 steps, the fingers start at 450 and 550, pass 400 and 600, and finish at 350 and 650.
void InputDriver::Pinch(Vector2 center, float fromDistance, float toDistance, int steps) {
  steps = std::max(steps, 1);
  auto at = [&](float d, float side) { return Vector2(center.x + side * d / 2, center.y); };
  BeginTouch(0, at(fromDistance, -1), 0);
  BeginTouch(1, at(fromDistance, 1), 0);
  for (int i = 1; i <= steps; ++i) {
    const float d = Mathf::LerpUnclamped(fromDistance, toDistance, float(i) / steps);
    MoveTouch(0, at(d, -1), i);
    MoveTouch(1, at(d, 1), i);
  }
  EndTouch(0, steps + 1);
  EndTouch(1, steps + 1);
}

void InputDriver::SetAxis(std::string_view axisName, float value, int framesAhead) {
  // The name is copied into the action because the caller's view may be gone by the time the frame
  // starts.
  InputState::Get().Schedule(framesAhead, [name = std::string(axisName), value](InputState& s) {
    // A value of 1.5 is stored as 1. Storing 0 hands the axis back to the keys in Input::GetAxis.
    s.axes[name] = std::clamp(value, -1.0f, 1.0f);
  });
}

void InputDriver::SetKeyboardText(std::string text, int framesAhead) {
  OnKeyboard(framesAhead, [text = std::move(text)](TouchScreenKeyboard& kb) { kb.SetText(text); });
}

void InputDriver::KeyboardDone(int framesAhead) {
  OnKeyboard(framesAhead, [](TouchScreenKeyboard& kb) { kb.Finish(TouchScreenKeyboard::Status::Done); });
}

void InputDriver::KeyboardCancel(int framesAhead) {
  OnKeyboard(framesAhead, [](TouchScreenKeyboard& kb) { kb.Finish(TouchScreenKeyboard::Status::Canceled); });
}

void InputDriver::KeyboardLoseFocus(int framesAhead) {
  OnKeyboard(framesAhead, [](TouchScreenKeyboard& kb) { kb.Finish(TouchScreenKeyboard::Status::LostFocus); });
}

void InputDriver::SetKeyboardHeight(float pixels) { KeyboardState::Get().height = pixels; }

}  // namespace Engine
