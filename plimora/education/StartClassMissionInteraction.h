// StartClassMissionInteraction: the interaction of a mission's start point: naming the mission while
// decorating, starting it in a class. Owned by its GameObject; main thread only.
#pragma once

#include "engine/async/Task.h"
#include "plimora/education/ClassMissionInteraction.h"
#include "plimora/education/StartClassMissionObject.h"

namespace Plimora {

class StartClassMissionInteraction : public ClassMissionInteraction<StartClassMissionObject> {
 public:
  StartClassMissionInteraction() = default;
  StartClassMissionInteraction(const StartClassMissionInteraction& other) = default;

 protected:
  bool IsStepDue(const Plimora::ClassMissionManager& manager, const StartClassMissionObject& point) const override {
    return manager.IsMissionStartable(point.MissionID());
  }
  void TakeStep(StartClassMissionObject& point) override { point.StartMission(); }
  void Edit(StartClassMissionObject& point) override { NameMission(&point).Forget(); }

 private:
  // The backend names the mission first; only then the point takes it and the town is uploaded.
  static Engine::Task<> NameMission(Engine::Ref<StartClassMissionObject> point);
  static Engine::Task<> OnNamed(Engine::Ref<StartClassMissionObject> point, std::string name, std::string description);
};

}  // namespace Plimora
