// CalendarDefine: the short English month names the home's calendar prop shows, keyed by month
// number (1 "Jan" to 12 "Dec"). A constant table; any thread.
#pragma once

#include <map>
#include <string_view>

namespace Plimora {

struct CalendarDefine {
  static inline const std::map<int, std::string_view> Month{
      {1, "Jan"}, {2, "Feb"}, {3, "Mar"}, {4, "Apr"}, {5, "May"}, {6, "Jun"},
      {7, "Jul"}, {8, "Aug"}, {9, "Sep"}, {10, "Oct"}, {11, "Nov"}, {12, "Dec"}};
};

}  // namespace Plimora
