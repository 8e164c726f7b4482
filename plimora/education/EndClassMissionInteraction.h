// EndClassMissionInteraction: the interaction of a mission's end point: linking it to a mission
// while decorating, completing the mission in a class. Owned by its GameObject; main thread only.
#pragma once

#include "plimora/education/ClassMissionInteraction.h"
#include "plimora/education/EndClassMissionObject.h"

namespace Plimora {

class EndClassMissionInteraction : public ClassMissionInteraction<EndClassMissionObject> {
 public:
  EndClassMissionInteraction() = default;
  EndClassMissionInteraction(const EndClassMissionInteraction& other) = default;

 protected:
  bool IsStepDue(const Plimora::ClassMissionManager& manager, const EndClassMissionObject& point) const override {
    return manager.IsMissionCompletable(point.MissionID());
  }
  void TakeStep(EndClassMissionObject& point) override { point.EndMission(); }
  // Opens the link popup on this end point.
  void Edit(EndClassMissionObject& point) override;
};

}  // namespace Plimora
