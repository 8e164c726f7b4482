// ZurIduzBusinessCenter: the campus's business centre, reached by the elevator and seat teleports
// only. Its desks are filled on arrival, with the centre's workspace. Owned by its GameObject; main
// thread only.
#pragma once

#include "plimora/campus/ZurIduz.h"

namespace Plimora {

class ZurIduzBusinessCenter : public ZurIduz {
 public:
  std::string_view _currentSceneName() const override { return ParkAreaNamesOf(ParkArea::BusinessCenter).scene; }
  std::string_view _defaultSessionName() const override { return PARK_BUSINESS_CENTER; }
};

}  // namespace Plimora
