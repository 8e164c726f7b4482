// GuestFarm: the farm of the loaded space as the guest manager's farm messages reach it: the host's
// planting, idle states and animation triggers played on this client's copy, sending nothing. The
// farm's tree registry registers itself while it lives. Main thread only.
#pragma once

#include <cstdint>

#include "plimora/games/MiboFarmTreeType.h"

namespace Plimora {

class GuestFarm {
 public:
  virtual ~GuestFarm() = default;

  // The farm of the loaded space, or null outside one.
  static GuestFarm* Current() { return current_; }
  static void SetCurrent(GuestFarm* farm) { current_ = farm; }
  static void ClearCurrent(const GuestFarm* farm) {
    if (current_ == farm) current_ = nullptr;
  }

  virtual void PlantTreeForGuest(std::int32_t soilIndex, MiboFarmTreeType type) = 0;
  // The idle state of the level, unless the copy is at that level already.
  virtual void PlayIdleForGuest(std::int32_t treeId, std::int32_t level) = 0;
  virtual void SetTriggerForGuest(std::int32_t treeId, std::int32_t trigger) = 0;

 private:
  static inline GuestFarm* current_ = nullptr;
};

}  // namespace Plimora
