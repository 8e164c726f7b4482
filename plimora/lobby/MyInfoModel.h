// MyInfoModel: what the lobby's info card shows of the signed-in user: friends and town visits, and
// the feed's total feedback count, which the card does not show. Plain value; any thread.
#pragma once

#include <cstdint>

namespace Plimora {

struct MyInfoModel {
  std::int32_t friendCount = 0;
  std::int32_t todayVisit = 0;
  std::int32_t totalVisit = 0;
  std::int32_t miboFeed = 0;
};

}  // namespace Plimora
