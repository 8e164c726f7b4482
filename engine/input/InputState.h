// InputState: the device state behind Input, shared by Input (reads), InputDriver (schedules changes)
// and the on-screen keyboard. Changes are queued per coming frame and applied by a FrameStart hook,
// which first clears the "this frame" flags of the frame before. Facility-internal; main thread only.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace Engine {

struct ButtonState {
  bool held = false;
  bool down = false;  // went down this frame
  bool up = false;    // went up this frame
  void Press() {
    if (!held) held = down = true;
  }
  void Release() {
    if (held) held = false, up = true;
  }
};

class InputState {
 public:
  using Action = std::function<void(InputState&)>;
  static constexpr int kMouseButtons = 3;

  // The state, with its frame hooks registered on first use.
  static InputState& Get();

  // Queues a change for the frame `framesAhead` frames after the next one (0: the next frame).
  void Schedule(int framesAhead, Action action);
  void BeginFrame();
  void Clear();
  // Button 0 and the mouse position from the finger that plays the mouse (simulateMouseWithTouches).
  void SimulateMouse();

  Touch* FindTouch(int fingerId);

  std::array<ButtonState, static_cast<std::size_t>(KeyCode::Count)> keys{};
  std::array<ButtonState, kMouseButtons> mouse{};
  Vector2 mousePosition;
  Vector2 mouseScrollDelta;
  bool mousePresent = false;  // a mouse has been used since start
  std::vector<Touch> touches;
  bool simulateMouseWithTouches = false;
  std::optional<int> mouseFinger;  // the finger playing the mouse while simulateMouseWithTouches
  std::vector<int> beganThisFrame;  // finger ids whose Began this frame is showing
  std::map<std::string, float, std::less<>> axes;
  std::string inputString;

 private:
  std::deque<std::vector<Action>> pending_;
};

}  // namespace Engine
