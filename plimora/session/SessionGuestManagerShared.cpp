// The guest manager's calls for shared objects of the space: media screens, the media room's text
// box, the farm's trees and the town's gates.
#include "plimora/media/MediaAssetManager.h"
#include "plimora/media/PlimoraSceneManager.h"
#include "plimora/session/GuestFarm.h"
#include "plimora/session/SessionGuestManager.h"
#include "plimora/session/SessionLocalUser.h"
#include "plimora/world/MiboTown.h"

namespace Plimora {
void SessionGuestManager::OnUpdateScreen(std::int32_t mediaSeqNo, std::int32_t spaceState, bool publicScreen,
                                         Engine::RpcInfo info) {
  if (!IsFromHost(info)) return;
  // Not awaited: the call returns before the media list has been reloaded.
  MediaAssetManager::Instance()->GetRecentMediaData(mediaSeqNo, static_cast<SpaceState>(spaceState), publicScreen)
      .Forget();
}

void SessionGuestManager::OnVideoTogglePlay(std::int32_t assetSeqNo, bool play, std::int32_t assetVersion) {
  MediaAssetManager::Instance()->videoPlayToggleEvent.Invoke(assetSeqNo, play, assetVersion);
}

void SessionGuestManager::OnPDFPageUpdate(std::int32_t assetSeqNo, std::int32_t page, std::int32_t assetVersion) {
  MediaAssetManager::Instance()->pdfPageUpdateEvent.Invoke(assetSeqNo, page, assetVersion);
}

void SessionGuestManager::OnUpdateMediaRoomTextBox(std::string content, Engine::RpcInfo info) {
  if (TooLong(content, kMaxContentBytes, "OnUpdateGuestMediaRoomTextBoxRpc") || !IsFromHost(info)) return;
  PlimoraSceneManager::UpdateMediaRoomTextBox(content);
}

void SessionGuestManager::OnPlayDefaultTreeAnimation(std::int32_t treeId, std::int32_t level, Engine::RpcInfo info) {
  if (info.IsInvokeLocal || !IsFromHost(info)) return;
  if (GuestFarm* farm = GuestFarm::Current()) farm->PlayIdleForGuest(treeId, level);
}

void SessionGuestManager::OnUpdateFarmAnimation(std::int32_t treeId, std::int32_t parameter, Engine::RpcInfo info) {
  if (info.IsInvokeLocal || !IsFromHost(info)) return;
  if (GuestFarm* farm = GuestFarm::Current()) farm->SetTriggerForGuest(treeId, parameter);
}

// The sender's own copy made the change already: only the others apply it.
void SessionGuestManager::OnPlantTree(std::int32_t soilIndex, MiboFarmTreeType type, Engine::RpcInfo info) {
  if (info.IsInvokeLocal || !IsFromHost(info)) return;
  if (GuestFarm* farm = GuestFarm::Current()) farm->PlantTreeForGuest(soilIndex, type);
}

void SessionGuestManager::OnGateUnlock(std::int32_t gateIndex, Engine::RpcInfo info) {
  if (!IsAppSessionRunner(Runner())) return;
  MiboTown* town = MiboTown::Instance();
  if (MiboTownBarrierGateManager* gates = town ? town->barrierGateManager.get() : nullptr)
    gates->UnlockFromSession(gateIndex, SenderUserSeqNo(info));
}

}  // namespace Plimora
