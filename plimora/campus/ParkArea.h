// ParkArea: the office campus's areas, each one scene and one shared session, and the names that
// tie them together. Plain values; any thread.
#pragma once

#include <cstdint>
#include <string_view>

namespace Plimora {

enum class ParkArea : std::int32_t {
  Outside = 0,
  F1 = 1,
  F2 = 2,
  F3 = 3,
  F4 = 4,
  F5 = 5,
  BusinessCenter = 6,
  SecretRoom = 7,
};

struct ParkAreaNames {
  std::string_view scene;
  std::string_view session;
};

// Both names empty for a value outside the table.
constexpr ParkAreaNames ParkAreaNamesOf(ParkArea area) {
  switch (area) {
    case ParkArea::Outside: return {"NQ_R&D_Outside", "PARK_OUTSIDE"};
    case ParkArea::F1: return {"NQ_R&D_1F", "PARK_1F"};
    case ParkArea::F2: return {"NQ_R&D_2F", "PARK_2F"};
    case ParkArea::F3: return {"NQ_R&D_3F", "PARK_3F"};
    case ParkArea::F4: return {"NQ_R&D_4F", "PARK_4F"};
    case ParkArea::F5: return {"NQ_R&D_5F", "PARK_5F"};
    case ParkArea::BusinessCenter: return {"NQ_R&D_BusinessCenter", "Park_Business_Center"};
    case ParkArea::SecretRoom: return {"NQ_R&D_Secret_Lobby", "SECRET_PARK"};
  }
  return {};
}

// The area of a campus scene; any other name counts as the first floor.
constexpr ParkArea ParkAreaOfScene(std::string_view sceneName) {
  for (std::int32_t i = 0; i <= static_cast<std::int32_t>(ParkArea::SecretRoom); ++i)
    if (ParkAreaNamesOf(static_cast<ParkArea>(i)).scene == sceneName) return static_cast<ParkArea>(i);
  return ParkArea::F1;
}

// The business centre is floor "6" in the hub's checks and "900" in the backend's seat records.
constexpr bool IsBusinessCenterFloor(std::string_view floorNo) { return floorNo == "6" || floorNo == "900"; }

}  // namespace Plimora
