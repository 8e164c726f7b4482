#include "plimora/campus/ZurIduzMeetingRoom.h"

#include "engine/realtime/NetworkRunner.h"
#include "plimora/campus/ZurIduzInteractionBtnGroup.h"
#include "plimora/media/MediaAssetManager.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

MediaScreenBase* ZurIduzMeetingRoom::FirstScreen() const {
  if (_meetingRoomMedia.empty() || !_meetingRoomMedia.front()) return nullptr;
  return _meetingRoomMedia.front()->mediaScreen.get();
}

void ZurIduzMeetingRoom::OnEnterMoudle() {
  ZurIduzModule::OnEnterMoudle();
  MediaScreenBase* screen = FirstScreen();
  if (!screen) return;
  screen->SetCanScreenUpdate(true);
  screen->LoadAssetData();
  _meetingRoomMedia.front()->StartInteraction();
}

void ZurIduzMeetingRoom::OnExitMoudle() {
  ZurIduzModule::OnExitMoudle();
  if (_meetingRoomMedia.empty()) return;
  for (const Engine::Ref<MediaControlInteraction>& media : _meetingRoomMedia)
    if (media && media->mediaScreen) media->mediaScreen->ClearScreen();
  if (ZurIduzInteractionBtnGroup* group = ZurIduzInteractionBtnGroup::Instance()) group->HideScreenControllBtn();
  if (MediaScreenBase* screen = FirstScreen()) {
    MediaAssetManager::Instance()->RemoveSpaceDictionary(screen->GetSpaceState());
    screen->SetCanScreenUpdate(false);
  }
}

void ZurIduzMeetingRoom::OnSuccessSessionConnect() {
  ZurIduzModule::OnSuccessSessionConnect();
  if (!_owner || !IsPlayerExistInModule()) return;
  SessionRunner* session = SessionManager::Instance()->SRunner();
  Listen(session ? session->Runner() : nullptr);
}

void ZurIduzMeetingRoom::OnDestroy() {
  Listen(nullptr);
  ZurIduzModule::OnDestroy();
}

void ZurIduzMeetingRoom::Listen(Engine::NetworkRunner* runner) {
  if (_runner) _runner->RemoveCallbacks(this);
  _runner = runner;
  if (runner) runner->AddCallbacks(this);
  CountUsers(runner);
}

void ZurIduzMeetingRoom::CountUsers(Engine::NetworkRunner* runner) {
  _activeUsers = runner ? runner->ActivePlayers().size() : 0;
}

void ZurIduzMeetingRoom::OnPlayerJoined(Engine::NetworkRunner* runner, Engine::PlayerRef) { CountUsers(runner); }
void ZurIduzMeetingRoom::OnPlayerLeft(Engine::NetworkRunner* runner, Engine::PlayerRef) { CountUsers(runner); }

void ZurIduzMeetingRoom::OnShutdown(Engine::NetworkRunner*, Engine::ShutdownReason) {
  const bool alone = _activeUsers == 1;
  // The runner is on its way out; a later session of this room registers again.
  Listen(nullptr);
  if (!alone) return;
  for (const Engine::Ref<MediaControlInteraction>& media : _meetingRoomMedia)
    if (media) media->ClearScreenContent().Forget();
}

}  // namespace Plimora
