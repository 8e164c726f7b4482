// WindowKeys: the desktop keyboard's keys as the app's KeyCode. SDL's key numbers travel as plain
// integers, so this header needs no SDL. Stateless; any thread.
#pragma once

#include <cstdint>

#include "engine/input/KeyCode.h"

namespace Engine {

class WindowKeys {
 public:
  // KeyCode::None for a key the app does not read.
  static KeyCode FromSdl(std::int32_t sdlKey);
};

}  // namespace Engine
