/*
 * Shares one place in the hall between the meeting-room screen and the live stream. The stream
 * module's play and stop events clear or reload the shared screen, while Update takes it out of
 * view for as long as the stream's surface is showing. Entering the hall loads the screen unless a
 * stream runs, and leaving clears it. The default picture follows the screen's content through its
 * change event.
 */
#include "plimora/campus/ZurIduzTownHall.h"

#include "plimora/campus/ZurIduzInteractionBtnGroup.h"
#include "plimora/media/MediaAssetManager.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {
namespace {

void HideScreenControls() {
  if (ZurIduzInteractionBtnGroup* group = ZurIduzInteractionBtnGroup::Instance()) group->HideScreenControllBtn();
}

}  // namespace

void ZurIduzTownHall::BuildDefaultScreen(Engine::GameObject& root) {
  TownPlaceBlueprints::Box("Poster", root.transform(), {3.2f, 1.6f, 0.04f}, {0, 0.6f, 0}, Engine::Color(0.16f, 0.3f, 0.55f));
  TownPlaceBlueprints::Label(root.transform(), 1.4f);
}

// Looks at the direct parent alone, so a node nested deeper is not taken. It has to run before the
// hall's Awake, which subscribes to whatever is wired by then.
void ZurIduzTownHall::WireChild(Engine::GameObject& made, std::string_view blueprint) {
  Engine::Transform* parent = made.transform()->parent();
  auto* hall = parent ? parent->GetComponent<ZurIduzTownHall>() : nullptr;
  if (!hall) return;
  if (auto* control = made.GetComponent<MediaControlInteraction>()) hall->_meetingRoomMedia = control;
  if (auto* stream = made.GetComponent<ZurIduzStreamingModule>()) hall->_streamingModule = stream;
  if (blueprint == kDefaultScreenTemplate) hall->_townHallScreen = &made;
}

MediaScreenBase* ZurIduzTownHall::Screen() const {
  return _meetingRoomMedia ? _meetingRoomMedia->mediaScreen.get() : nullptr;
}

// The stream's surface shows exactly while a stream plays: a stream that failed to load, still on
// in the TV list, leaves the shared screen to the hall.
bool ZurIduzTownHall::StreamRuns() const { return _streamingModule && _streamingModule->IsStreamingScreenActive(); }

void ZurIduzTownHall::Awake() {
  ZurIduzModule::Awake();
  // The handlers hold a Ref and test it, because they are not removed in OnDestroy and may be
  // called after the hall is gone.
  Engine::Ref<ZurIduzTownHall> self(this);
  if (MediaScreenBase* screen = Screen()) {
    screen->ChangeScreenContent.Add([self](AssetTypeCode content) {
      if (self) self->SetDefualtScreen(content);
    });
    // The event reports later changes, so the content present now is applied by hand.
    SetDefualtScreen(screen->ScreenContent());
  }
  if (!_streamingModule) return;
  _streamingModule->OnPlayStreaming.Add([self] {
    if (self) self->OnPlayStreaming();
  });
  _streamingModule->OnStopStreaming.Add([self] {
    if (self) self->OnStopStreaming();
  });
}

void ZurIduzTownHall::OnDestroy() {
  _sessionWatch.Stop();
  ZurIduzModule::OnDestroy();
}

void ZurIduzTownHall::SetDefualtScreen(AssetTypeCode content) {
  if (_townHallScreen) _townHallScreen->SetActive(content == AssetTypeCode::None);
}

void ZurIduzTownHall::Update() {
  // The active check makes this act once per stream. Polling also covers a stream that was already
  // running before the hall subscribed.
  if (!StreamRuns() || !_meetingRoomMedia || !_meetingRoomMedia->gameObject()->activeSelf()) return;
  if (MediaScreenBase* screen = Screen()) screen->StopVideo();
  _meetingRoomMedia->gameObject()->SetActive(false);
}

void ZurIduzTownHall::ShowScreen() {
  if (_meetingRoomMedia) _meetingRoomMedia->gameObject()->SetActive(true);
}

// The stream plays to the whole floor: the HUD's row is the hall's only while the player is inside.
void ZurIduzTownHall::OnPlayStreaming() {
  // Clearing sets the content to None, which brings up the default picture through the change
  // event.
  if (MediaScreenBase* screen = Screen()) screen->ClearScreen();
  if (IsPlayerExistInModule()) HideScreenControls();
}

void ZurIduzTownHall::OnStopStreaming() {
  // Shown again even with the player outside; loading then waits for the next entry.
  ShowScreen();
  MediaScreenBase* screen = Screen();
  if (!screen || !IsPlayerExistInModule()) return;
  screen->LoadAssetData();
  _meetingRoomMedia->StartInteraction();
}

void ZurIduzTownHall::OnEnterMoudle() {
  ZurIduzModule::OnEnterMoudle();
  MediaScreenBase* screen = Screen();
  if (!screen) return;
  // Allowed before the stream check, so that the load at the stream's end finds updates already
  // on.
  screen->SetCanScreenUpdate(true);
  // A running stream keeps the screen aside; its end loads it.
  if (StreamRuns()) return;
  screen->LoadAssetData();
  _meetingRoomMedia->StartInteraction();
}

void ZurIduzTownHall::OnExitMoudle() {
  ZurIduzModule::OnExitMoudle();
  MediaScreenBase* screen = Screen();
  if (!screen) return;
  screen->ClearScreen();
  HideScreenControls();
  MediaAssetManager::Instance()->RemoveSpaceDictionary(screen->GetSpaceState());
  // Entering turns updates on first; leaving turns them off last, after the screen is cleared.
  screen->SetCanScreenUpdate(false);
}

void ZurIduzTownHall::OnSuccessSessionConnect() {
  ZurIduzModule::OnSuccessSessionConnect();
  // Without an owner module, or with the player outside, no watch starts. The callback comes
  // later, so it tests both the hall and its screen again.
  if (!_owner || !IsPlayerExistInModule()) return;
  _sessionWatch.ListenToRunningSession([self = Engine::Ref<ZurIduzTownHall>(this)] {
    if (self && self->_meetingRoomMedia) self->_meetingRoomMedia->ClearScreenContent().Forget();
  });
}

}  // namespace Plimora
