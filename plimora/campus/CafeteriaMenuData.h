// CafeteriaMenuData: the campus cafeteria's menu as the default bundle ships it with the campus
// ({"menus": [{"typeName": ..., "_Menu": [...]}]}); the menu screen's template takes it. Held by
// std::shared_ptr; main thread only.
#pragma once

#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/json/JsonRecord.h"
#include "plimora/campus/Cafe_Menus.h"

namespace Plimora {

class CafeteriaMenuData : public Engine::DataAsset {
 public:
  static constexpr const char* kPath = "Data/ZurIduzCafeteriaMenu";

  std::vector<Cafe_Menus> menus;

  static void Register();
};

PLIMORA_JSON_RECORD(CafeteriaMenuData, menus)

}  // namespace Plimora
