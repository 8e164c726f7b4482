/*
 * Runs the shared screens along with the base module's entry and exit. Entering switches the first
 * screen on, loads its assets and starts its interaction; leaving clears the screens, hides their
 * control buttons and switches the first one off. A session connect made while the player is
 * inside arms the session watch, whose callback clears the content through each media's own task.
 */
#include "plimora/campus/ZurIduzMeetingRoom.h"

#include "plimora/campus/ZurIduzInteractionBtnGroup.h"
#include "plimora/media/MediaAssetManager.h"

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
  // The base call comes first: it runs the pending entry or exit, which settles the flag tested on
  // the next line.
  ZurIduzModule::OnSuccessSessionConnect();
  if (!_owner || !IsPlayerExistInModule()) return;
  _sessionWatch.ListenToRunningSession([self = Engine::Ref<ZurIduzMeetingRoom>(this)] {
    if (self) self->ClearScreensContent();
  });
}

void ZurIduzMeetingRoom::OnDestroy() {
  _sessionWatch.Stop();
  ZurIduzModule::OnDestroy();
}

void ZurIduzMeetingRoom::ClearScreensContent() {
  for (const Engine::Ref<MediaControlInteraction>& media : _meetingRoomMedia)
    if (media) media->ClearScreenContent().Forget();
}

}  // namespace Plimora
