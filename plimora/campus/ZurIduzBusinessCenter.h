// ZurIduzBusinessCenter: the campus's business centre, reached by the elevator and seat teleports
// only. Its desks are filled on arrival, with the centre's workspace. Owned by its GameObject; main
// thread only.
#pragma once

#include "engine/core/Ref.h"
#include "plimora/campus/ZurIduz.h"
#include "plimora/campus/ZurIduzWorkSpace.h"

namespace Plimora {

class ZurIduzBusinessCenter : public ZurIduz {
 public:
  // Set in the scene; may be missing.
  Engine::Ref<ZurIduzWorkSpace> _workSpace;

  ZurIduzBusinessCenter() = default;
  ZurIduzBusinessCenter(const ZurIduzBusinessCenter& other) : ZurIduz(other), _workSpace(other._workSpace) {}

  std::string_view _currentSceneName() const override { return ParkAreaNamesOf(ParkArea::BusinessCenter).scene; }
  std::string_view _defaultSessionName() const override { return PARK_BUSINESS_CENTER; }

  // The centre's desks are filled on arrival, without entering a module.
  void Start() override {
    if (_workSpace) _workSpace->AssignOfficeSeatInfo();
  }
};

}  // namespace Plimora
