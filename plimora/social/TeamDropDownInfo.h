// TeamDropDownInfo: one team of a calendar's team dropdown: its code and the name the option shows.
// Plain record.
#pragma once

#include <string>

namespace Plimora {

struct TeamDropDownInfo {
  std::string TeamCode;
  std::string TeamName;
};

}  // namespace Plimora
