// TeamDropDownInfo: one entry of a team choice list, its team code and name as the organisation's
// team tree gives them; lists key their dropdown options by index to these. Plain value; any thread.
#pragma once

#include <string>

namespace Plimora {

struct TeamDropDownInfo {
  std::string TeamCode;
  std::string TeamName;
};

}  // namespace Plimora
