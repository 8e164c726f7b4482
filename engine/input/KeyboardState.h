// KeyboardState: which on-screen keyboard is open and the device settings around it, shared by
// TouchScreenKeyboard and InputDriver. Facility-internal; main thread only.
#pragma once

#include <memory>

namespace Engine {

class TouchScreenKeyboard;

struct KeyboardState {
  static KeyboardState& Get();

  std::weak_ptr<TouchScreenKeyboard> open;
  bool hideInput = false;
  float height = 0;  // pixels the open keyboard covers; set by the device (InputDriver in tests)
};

}  // namespace Engine
