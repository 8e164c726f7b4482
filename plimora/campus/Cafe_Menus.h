// Cafe_Menus: one drink type of the campus cafeteria's menu board with its items, as the scene's menu
// data gives them. Prices are texts shown as they stand. Plain records.
#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace Plimora {

struct Cafe_Menu {
  std::string type_Name;
  std::string name;
  std::string eng_name;
  std::string etc_info;
  std::string hot_price;
  std::string cold_price;
  bool _representative = false;
  bool _popular = false;
};

struct Cafe_Menus {
  std::string typeName;
  // Whether the type's blocks show the "hot" and "cold" column headers.
  bool hotText = false;
  bool coldText = false;
  std::vector<Cafe_Menu> _Menu;
};

PLIMORA_JSON_RECORD(Cafe_Menu, type_Name, name, eng_name, etc_info, hot_price, cold_price, _representative, _popular)
PLIMORA_JSON_RECORD(Cafe_Menus, typeName, hotText, coldText, _Menu)

}  // namespace Plimora
