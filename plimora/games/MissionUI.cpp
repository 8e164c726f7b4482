/*
 * Passes the panel's calls on to its frame and reward window and ties them to the mission data
 * service. Start sets the list load going and subscribes the reward window to missions that become
 * done, and OnDestroy takes that subscription back.
 */
#include "plimora/games/MissionUI.h"

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/games/MissionCommonUI.h"
#include "plimora/games/MissionOutputUI.h"
#include "plimora/games/MissionUIDataManager.h"

namespace Plimora {

void MissionUI::Show() {
  if (commonUI) commonUI->InitAction();
}

void MissionUI::ShowRewardWindow(const Network::UserMission& mission) {
  if (outputUI) outputUI->Show(mission);
}

void MissionUI::ShowRewardWindow(const std::string& rewardText, const std::string& rewardImage) {
  if (outputUI) outputUI->Show(rewardText, rewardImage);
}

void MissionUI::Start() {
  started_ = true;
  LoadLists().Forget();
  succeeded_ = MissionUIDataManager::Instance()->OnMissionSuccessed.Add(
      [self = Engine::Ref<MissionUI>(this)](const Network::UserMission& mission) {
        // The event belongs to the service, so it can fire after this panel is gone.
        if (!self) return;
        Engine::Debug::Log("[" + mission.missionName.value_or("") + "] is Show");
        self->ShowRewardWindow(mission);
      });
}

void MissionUI::OnDestroy() {
  // succeeded_ holds a real handle only once Start has run.
  if (MissionUIDataManager* missions = MissionUIDataManager::GetInstance(); missions && started_)
    missions->OnMissionSuccessed.Remove(succeeded_);
}

Engine::Task<> MissionUI::LoadLists() {
  auto signedIn = Engine::WaitUntil([] {
    return !Network::MiboNetworkManager::Instance().GetUserData().accessToken().value_or("").empty();
  });
  co_await signedIn;
  auto loaded = MissionUIDataManager::Instance()->LoadMissionList();
  co_await loaded;
}

}  // namespace Plimora
