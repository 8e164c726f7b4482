// TeamDropDownInfo: one entry of a team choice list, its team code and name as the organisation's
// team tree gives them; lists key their dropdown options by index to these. Plain value; any thread.
#pragma once

#include <string>
#include <utility>

namespace Plimora {

class TeamDropDownInfo {
 public:
  TeamDropDownInfo(std::string teamCode, std::string teamName)
      : TeamCode(std::move(teamCode)), TeamName(std::move(teamName)) {}

  std::string TeamCode;
  std::string TeamName;
};

}  // namespace Plimora
