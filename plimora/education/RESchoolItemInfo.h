// RESchoolItemInfo: one public school of a school search: its id, its name, its short name (what
// the user's account and the class lists show) and its road address. Plain value; any thread.
#pragma once

#include <string>

namespace Plimora {

struct RESchoolItemInfo {
  std::string id;
  std::string name;
  std::string abbreviationName;
  std::string address;
};

}  // namespace Plimora
