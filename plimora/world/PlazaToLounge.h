// PlazaToLounge: the plaza's two floors, the plaza below and the lounge above; each entered floor is
// reported as the space in use. Owned by its GameObject; main thread only.
#pragma once

#include "plimora/world/IndoorChangeFloorBase.h"

namespace Plimora {

class PlazaToLounge : public IndoorChangeFloorBase {
 public:
  static constexpr const char* kPlazaUsage = "2104";
  static constexpr const char* kLoungeUsage = "2105";

  PlazaToLounge() = default;
  PlazaToLounge(const PlazaToLounge& other) = default;

 protected:
  void OnMoveToFirstFloor() override;
  void OnMoveToSecondFloor() override;
};

}  // namespace Plimora
