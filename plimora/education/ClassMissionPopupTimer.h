// ClassMissionPopupTimer: the short confirmations of the class-mission steps: the named popup,
// shown for two seconds of game time and closed. Static; main thread only.
#pragma once

#include <string_view>

#include "engine/async/Task.h"

namespace Plimora {

class ClassMissionPopupTimer {
 public:
  static constexpr double kShownSeconds = 2.0;
  // A missing template shows nothing (the UI manager logs it).
  static Engine::Task<> Show(std::string_view popupName);
};

}  // namespace Plimora
