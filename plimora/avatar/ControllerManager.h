// ControllerManager: the player's controller layout, 0 to 3, one per layout toggle of the settings.
// So far only the stored value that the overlay lays itself out by; the layout panel that stores a
// choice comes with the avatar's own work. Static; main thread only.
#pragma once

#include <cstdint>
#include <string_view>

namespace Plimora {

class ControllerManager {
 public:
  static constexpr std::string_view kControllerTypeKey = "ControllerType";

  // The value stored under "ControllerType"; 0 when none is stored.
  static std::int32_t GetControllerType();
};

}  // namespace Plimora
