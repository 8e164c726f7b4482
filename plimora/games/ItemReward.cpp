#include "plimora/games/ItemReward.h"

#include <memory>

#include "engine/core/Log.h"
#include "plimora/games/ItemRewardUI.h"
#include "plimora/games/Mission.h"
#include "plimora/games/MissionSystem.h"

namespace Plimora {
namespace {

void ShowItemRewardUnlessDoneBefore(MissionSystem& system, Mission& mission, const ItemReward& reward) {
  if (system.ContainsInUserCompletedMissions(mission)) return;
#ifndef NDEBUG
  Engine::Debug::Log("아이템 지급 Test");
#endif
  if (reward._rewardUI) reward._rewardUI->Show(mission, reward);
}

}  // namespace

// Decides from the completed map as it stood before this mission's save, which starts right after
// the rewards: a map loaded now, or else the answer to a load asked for before the save. When only
// a later answer arrives (the earlier load failed), that map already holds this save, so the item
// is shown.
void ItemReward::Give(Mission& mission) {
  MissionSystem* system = MissionSystem::Instance();
  if (!system) return;
  if (system->IsInitialized()) {
    ShowItemRewardUnlessDoneBefore(*system, mission, *this);
    return;
  }
  const std::int32_t loadsBeforeSave = system->LoadsRequested();
  auto handle = std::make_shared<Engine::EventHandle>();
  *handle = system->onUserCompletedMissionsLoaded.Add(
      [self = Engine::Ref<MissionSystem>(system), missionHeld = mission.weak_from_this(),
       rewardHeld = weak_from_this(), handle, loadsBeforeSave](std::int32_t load) {
        if (!self) return;
        self->onUserCompletedMissionsLoaded.Remove(*handle);
        auto missionNow = missionHeld.lock();
        auto rewardNow = rewardHeld.lock();
        if (!missionNow || !rewardNow) return;
        const auto& reward = static_cast<const ItemReward&>(*rewardNow);
        if (load <= loadsBeforeSave) {
          ShowItemRewardUnlessDoneBefore(*self, *missionNow, reward);
        } else if (reward._rewardUI) {
          reward._rewardUI->Show(*missionNow, reward);
        }
      });
}

}  // namespace Plimora
