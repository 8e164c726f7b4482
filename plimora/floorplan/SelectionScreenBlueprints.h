// SelectionScreenBlueprints: the built-in templates of the address and floor-plan selection screens
// (search, apartment choice with its cell, size choice with its cell and thumbnail slots, style
// toggle). Registered with the twin-home flow's templates; main thread.
#pragma once

namespace Plimora {

class SelectionScreenBlueprints {
 public:
  static constexpr const char* kSearchAddressUI = "_Local/Blueprints/UI/Dwellprint/SearchAddressUI";
  static constexpr const char* kSelectApartUI = "_Local/Blueprints/UI/Dwellprint/SelectApartUI";
  static constexpr const char* kNewSelectFloorPlanUI = "_Local/Blueprints/UI/Dwellprint/NewSelectFloorPlanUI";
  static constexpr const char* kSizeTypeToggle = "_Local/Blueprints/UI/Dwellprint/SizeTypeToggle";
  static void Register();
};

}  // namespace Plimora
