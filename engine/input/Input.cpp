/*
 * Answers questions about the current frame from the single InputState; apart from the mouse
 * simulation switch, nothing here writes to it. Key and Mouse find the ButtonState of a key or
 * button, and the getters pick one flag out of it. GetAxis merges two sources: the stored axis
 * values and the held keys. Nothing is cached here, so a call sees whatever the last
 * InputState::BeginFrame left behind.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/input/InputState.h"

namespace Engine {
namespace {

// No range check: the array has KeyCode::Count entries, so Count itself must not be passed.
const ButtonState& Key(KeyCode key) { return InputState::Get().keys[static_cast<std::size_t>(key)]; }

// Null for a button outside 0..2, which the getters turn into a plain false, without the assert
// that GetTouch raises.
const ButtonState* Mouse(int button) {
  if (button < 0 || button >= InputState::kMouseButtons) return nullptr;
  return &InputState::Get().mouse[button];
}

// Opposite sides cancel: LeftArrow with D gives -1 + 1 = 0. Two keys of one side count once, so
// LeftArrow with A is -1, not -2.
float KeyAxis(KeyCode negative, KeyCode negativeAlt, KeyCode positive, KeyCode positiveAlt) {
  float v = 0;
  if (Key(negative).held || Key(negativeAlt).held) v -= 1;
  if (Key(positive).held || Key(positiveAlt).held) v += 1;
  return v;
}

}  // namespace

int Input::touchCount() { return static_cast<int>(InputState::Get().touches.size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = InputState::Get().touches;
  if (index < 0 || index >= static_cast<int>(touches.size())) {
    Debug::Assert(false, "Input::GetTouch: index " + std::to_string(index) + " out of range");
    return {};
  }
  return touches[index];
}

// The live list, not a snapshot: the next frame start edits it in place, so copy it to keep
// touches across frames.
const std::vector<Touch>& Input::touches() { return InputState::Get().touches; }

bool Input::simulateMouseWithTouches() { return InputState::Get().simulateMouseWithTouches; }

void Input::SetSimulateMouseWithTouches(bool on) { InputState::Get().simulateMouseWithTouches = on; }

bool Input::mousePresent() { return InputState::Get().mousePresent; }

Vector3 Input::mousePosition() {
  const Vector2 p = InputState::Get().mousePosition;
  return {p.x, p.y, 0};
}

Vector2 Input::mouseScrollDelta() { return InputState::Get().mouseScrollDelta; }

bool Input::GetMouseButton(int button) {
  const ButtonState* b = Mouse(button);
  return b && b->held;
}
bool Input::GetMouseButtonDown(int button) {
  const ButtonState* b = Mouse(button);
  return b && b->down;
}
bool Input::GetMouseButtonUp(int button) {
  const ButtonState* b = Mouse(button);
  return b && b->up;
}

bool Input::GetKey(KeyCode key) { return Key(key).held; }
bool Input::GetKeyDown(KeyCode key) { return Key(key).down; }
bool Input::GetKeyUp(KeyCode key) { return Key(key).up; }

// Mouse buttons count as keys here, including button 0 when a finger plays it.
bool Input::anyKey() {
  for (const auto& k : InputState::Get().keys)
    if (k.held) return true;
  for (const auto& b : InputState::Get().mouse)
    if (b.held) return true;
  return false;
}

bool Input::anyKeyDown() {
  for (const auto& k : InputState::Get().keys)
    if (k.down) return true;
  for (const auto& b : InputState::Get().mouse)
    if (b.down) return true;
  return false;
}

float Input::GetAxis(std::string_view axisName) {
  const auto& axes = InputState::Get().axes;
  const bool horizontal = axisName == "Horizontal";
  if (!horizontal && axisName != "Vertical") {
    Debug::LogError("Input::GetAxis: axis '" + std::string(axisName) + "' is not set up");
    return 0;
  }
  // A stored 0 falls through to the keys, so a centred joystick does not block them.
  if (auto it = axes.find(axisName); it != axes.end() && it->second != 0) return it->second;
  return horizontal ? KeyAxis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D)
                    : KeyAxis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
}

const std::string& Input::inputString() { return InputState::Get().inputString; }

}  // namespace Engine
