/*
 * Opens the avatar shop from the building's controls and, once the user has entered, starts a
 * detached greeting that plays only while the shop's mission is open.
 */
#include "plimora/games/MiboShop.h"

#include "plimora/games/AvatarShopUI.h"
#include "plimora/games/MissionState.h"
#include "plimora/games/MissionUIDataManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/DialogNPCTalkPlayer.h"

namespace Plimora {

AvatarShopUI* MiboShop::OnClickStoreBtn() { return UI::PlimoraUIManager::Instance().RequestGetUI<AvatarShopUI>(true); }

AvatarShopUI* MiboShop::OnClickInteractionBtn(int index) {
  AvatarShopUI* shop = OnClickStoreBtn();
  // Without a shop the category is skipped and the caller gets null.
  if (shop) shop->SetCategoty(index);
  return shop;
}

void MiboShop::EnterDoneEvent() {
  MiboTownIndoor::EnterDoneEvent();
  GreetIfMissionOpen(Engine::Ref<MiboShop>(this)).Forget();
}

Engine::Task<> MiboShop::GreetIfMissionOpen(Engine::Ref<MiboShop> self) {
  if (!self->missionInteraction || !self->dialogNPCTalkContents) co_return;
  MissionUIDataManager* missions = MissionUIDataManager::Instance();
  std::optional<Network::UserMission> mission =
      missions ? missions->GetMission(self->missionInteraction->FindMissionSeqNumber()) : std::nullopt;
  // Missing mission data, an unknown mission and a finished one all end here without any talk.
  if (!mission || mission->userMissionStatus() == MissionState::Done) co_return;
  co_await DialogNPCTalkPlayer::Play(self->dialogNPCTalkContents);
}

}  // namespace Plimora
