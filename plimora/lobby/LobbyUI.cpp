/*
 * Runs the lobby panel from sign-in until the user starts a place. Process merges the backend's
 * lobby reply into the session record, fills the info card from that record and then waits on a
 * completion source that EndProcess resolves. Beside it, Start puts the start area into its
 * loading state and waits for the asset download, after which the start place is derived from the
 * same session record and starting is allowed. A picked place goes to the backend and into the
 * session record before the start is tried. The panel can be destroyed during a wait, so the
 * coroutines reach it afterwards through a tested Engine::Ref.
 */
#include "plimora/lobby/LobbyUI.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "plimora/backend/LobbyRecords.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/PlimoraDataBaseExtension.h"
#include "plimora/backend/UserStartSpaceCodes.h"
#include "plimora/companions/PetManager.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/core/Setting.h"
#include "plimora/lobby/AccountManagerUI.h"
#include "plimora/lobby/AssetDownloadUI.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/lobby/LobbyDecorateModes.h"
#include "plimora/lobby/MiboLobbyManager.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

namespace {

using Network::MiboNetworkManager;
using Network::ResSignIn;

// The lobby reply's parts copied field by field: parts the record lacks stay as they were.
void CopyLobbyInfo(const Network::ResGetLobbyInfo& lobby, ResSignIn& record) {
  // userInfo, messageInfo and pushNoticeInfo are updated member by member, so whatever else the
  // record holds in them survives the refresh. The town, friend, popup and feed parts are replaced
  // whole.
  record.userInfo.userTutorialCompleteYn = lobby.userInfo.userTutorialCompleteYn;
  record.userInfo.userStartSpaceCode = lobby.userInfo.userStartSpaceCode;
  record.userInfo.userStartSpaceCodeName = lobby.userInfo.userStartSpaceCodeName;
  record.townInfo = lobby.townInfo;
  record.messageInfo.newMessageYn = lobby.messageInfo.newMessageYn;
  record.friendInfo = lobby.friendInfo;
  record.popupInfo = lobby.popupInfo;
  record.pushNoticeInfo.newPushYn = lobby.pushNoticeInfo.newPushYn;
  record.miboFeedInfo = lobby.miboFeedInfo;
}

// Shows the settings first, then opens the account page in them, and hands that page back so the
// caller can open one editor on it. The result can be null, which both callers test.
AccountManagerUI* OpenAccountPage() {
  Setting* settings = Setting::Instance();
  if (!settings) return nullptr;
  settings->ShowSetting();
  settings->OnClickAccountManagerBtn();
  return settings->GetAccountManagerUI();
}

}  // namespace

// The base and the template references are copied by hand; reStartButtonPanel and the private
// state keep their defaults. A new template field has to be added to this list too, or copies come
// up without it.
LobbyUI::LobbyUI(const LobbyUI& other)
    : UI::PlimoraUIPanelBase(other),
      _petRegistrationUI(other._petRegistrationUI),
      missionInteraction(other.missionInteraction),
      _loadingButton(other._loadingButton),
      _tutorialButton(other._tutorialButton),
      _playButton(other._playButton),
      _selectPlaceButton(other._selectPlaceButton),
      _playPlaceSelecter(other._playPlaceSelecter),
      _selectPlaceGuideText(other._selectPlaceGuideText),
      _remainAssetDownTime(other._remainAssetDownTime),
      myInfoUI(other.myInfoUI),
      startButtonPanelRoot(other.startButtonPanelRoot) {}

Engine::Task<> LobbyUI::Process() {
  taskCompletionSource.emplace();
  // The task is taken before the first await. If the user starts a place while the refresh is
  // still running, the task is already complete and the last co_await does not hold the caller up.
  Engine::Task<> started = taskCompletionSource->GetTask();
  Engine::Ref<LobbyUI> self(this);
  if (MiboNetworkManager::Instance().GetUserData().IsSignIn()) {
    Engine::Task<> refresh = RefreshLobbyInfo();
    co_await refresh;
  }
  // The card is filled even when the refresh was skipped or brought no reply; it then shows what
  // the session record already held.
  if (self) {
    self->_myInfoModel = InfoFromSessionRecord();
    if (self->myInfoUI) self->myInfoUI->SetInfo(self->_myInfoModel);
  }
  co_await started;
}

void LobbyUI::EndProcess() {
  if (taskCompletionSource) taskCompletionSource->TrySetResult();
}

Engine::Task<> LobbyUI::RefreshLobbyInfo() {
  auto request = MiboNetworkManager::Instance().GetLobbyInfo();
  std::optional<Network::ResGetLobbyInfo> lobby = co_await std::move(request);
  Network::UserData& user = MiboNetworkManager::Instance().GetUserData();
  // The record is tested after the await because the session can change while the request runs.
  // The update is made on a copy and handed back through SetSignInV2Info, since signInInfo is only
  // read here.
  if (!lobby || !user.signInInfo()) co_return;
  ResSignIn record = *user.signInInfo();
  CopyLobbyInfo(*lobby, record);
  user.SetSignInV2Info(std::move(record));
}

MyInfoModel LobbyUI::InfoFromSessionRecord() {
  const std::optional<ResSignIn>& record = MiboNetworkManager::Instance().GetUserData().signInInfo();
  // No session record gives a default model. Otherwise the values are positional: friends, today's
  // visits, total visits, feedback. Reordering the fields of MyInfoModel would put figures in the
  // wrong places without a compile error.
  if (!record) return {};
  return {record->friendInfo.friendCount, record->townInfo.todayVisitCount, record->townInfo.totalVisitCount,
          record->miboFeedInfo.totalFeedbackCount};
}

void LobbyUI::Start() {
  // A component set on the template wins over the one on this object. This has to come before
  // RunStartPopups, whose mission greeting ends early without a missionInteraction.
  if (!missionInteraction) missionInteraction = GetComponent<MissionInteraction>();
  UpdateStartButton();
  _startPopups = RunStartPopups(Engine::Ref<LobbyUI>(this));
}

void LobbyUI::OnEnable() {
  if (!_playPlaceSelecter) return;
  Engine::Ref<LobbyUI> self(this);
  // The handle is kept so that OnDisable can take off exactly this listener. Without that, each
  // disable and enable would add one more, and a single click would start the place several times.
  _selectedListener = _playPlaceSelecter->onToggleClicked.Add([self](int index) {
    if (self) self->OnPlayPlaceSelected(index);
  });
}

void LobbyUI::OnDisable() {
  if (_playPlaceSelecter) _playPlaceSelecter->onToggleClicked.Remove(_selectedListener);
  _selectedListener = 0;
}

void LobbyUI::LateUpdate() {
  if (_petRegistrationUI) {
    const bool registered = PetManager::Instance()->isRegistered;
    // The registration entry should show exactly while no pet is registered, so equal flags mean
    // it is in the wrong state. Only then is SetActive called, not every frame.
    if (_petRegistrationUI->activeSelf() == registered) _petRegistrationUI->SetActive(!registered);
  }
  RefreshRemainTime();
}

void LobbyUI::RefreshRemainTime() {
  if (!_remainAssetDownTime) return;
  const MiboLobbyManager* lobby = MiboLobbyManager::GetInstance();
  const AssetDownloadUI* gate = lobby ? lobby->AssetDownloadUI() : nullptr;
  std::string line;
  if (gate && gate->IsDownloading()) line = AssetDownloadUI::RemainTimeLine(ResourceManager::Instance()->DownloadRemainSec());
  // This is polled every frame, so the text is written only when it differs. With no download
  // running the line is empty, which also clears the last remaining time.
  if (_remainAssetDownTime->text() != line) _remainAssetDownTime->SetText(line);
}

void LobbyUI::OnDecorateButtonClicked() {
  if (LobbyDecorateModes* modes = LobbyDecorateModes::GetInstance()) modes->OnClickDecorateAvatar();
}

void LobbyUI::OnClickPetRegistrationButton() {
  auto* panel = UI::PlimoraUIManager::Instance().RequestGetUI<AvatarAndPetDecorateEditUIPanel>(true);
  if (!panel) return;
  // The callback may come after the panel is gone, so it holds a Ref and not the raw pointer.
  Engine::Ref<AvatarAndPetDecorateEditUIPanel> opened(panel);
  // Whatever the registration's result, the pet tab it ran on closes with it.
  panel->StartPetRegistration([opened](bool) {
    if (opened) opened->ClosePetRegistrationAndDecorateUI();
  });
}

void LobbyUI::OnProfileEditButtonClicked() {
  if (AccountManagerUI* account = OpenAccountPage()) account->OnClickShowEditProfileImg();
}

void LobbyUI::OnNicknameButtonClicked() {
  if (AccountManagerUI* account = OpenAccountPage()) account->OnClickChangeNameButton();
}

// ---- The start area ----

void LobbyUI::UpdateStartButton() {
  _isStartReady = false;
  if (_loadingButton) _loadingButton->gameObject()->SetActive(true);
  for (Engine::Button* hidden : {_tutorialButton.get(), _playButton.get()})
    if (hidden) hidden->gameObject()->SetActive(false);
  // One wait serves every call: a second call during the download only resets the buttons, and the
  // wait already running brings the play button back.
  if (_waitingForDownload) return;
  _waitingForDownload = true;
  WaitForDownload(Engine::Ref<LobbyUI>(this)).Forget();
}

// The lobby's gate owns the download; outside a lobby nothing downloads and the start is ready.
Engine::Task<> LobbyUI::WaitForDownload(Engine::Ref<LobbyUI> self) {
  // The manager is looked up again at each check and not captured, because it can go away during
  // the wait.
  auto finished = Engine::WaitUntil([] {
    MiboLobbyManager* lobby = MiboLobbyManager::GetInstance();
    return !lobby || lobby->IsDownloadCompleted();
  });
  co_await finished;
  if (!self) co_return;
  // Cleared before the buttons are switched, so a later UpdateStartButton can begin a new wait.
  self->_waitingForDownload = false;
  self->OnDownloadCompleted();
}

void LobbyUI::OnDownloadCompleted() {
  if (_loadingButton) _loadingButton->gameObject()->SetActive(false);
  if (_playButton) _playButton->gameObject()->SetActive(true);
  const std::optional<ResSignIn>& record = MiboNetworkManager::Instance().GetUserData().signInInfo();
  const Network::OptionalText code = record ? record->userInfo.userStartSpaceCode : std::nullopt;
  const bool complete =
      record && Network::PlimoraDataBaseExtension::StringToBool(record->userInfo.userTutorialCompleteYn, false);
  // The tutorial is offered only until it is completed. A missing session record counts as not
  // completed, so the toggle stays and StartPlaceOf picks the tutorial.
  if (_playPlaceSelecter)
    if (Engine::Toggle* tutorial = _playPlaceSelecter->Item(static_cast<int>(PlayPlaceMode::Tutorial)))
      tutorial->gameObject()->SetActive(!complete);
  SetPlaceMode(StartPlaceOf(code, complete));
  // Set last, once the place is settled; until then OnContentStartButtonClicked returns without
  // doing anything.
  _isStartReady = true;
}

LobbyUI::PlayPlaceMode LobbyUI::StartPlaceOf(const Network::OptionalText& userStartSpaceCode, bool tutorialComplete) {
  // Traced: "9502" gives DownTown whether or not the tutorial is complete; a missing code gives
  // Tutorial, or MiboTown once the tutorial is complete. The names are accepted beside the numbers
  // because SetUserStartSpace writes the names into the record.
  const std::string code = userStartSpaceCode.value_or("");
  PlayPlaceMode mode = PlayPlaceMode::Tutorial;
  if (code == "9501" || code == "MiboTown") mode = PlayPlaceMode::MiboTown;
  if (code == "9502" || code == "DownTown") mode = PlayPlaceMode::DownTown;
  if (tutorialComplete && mode == PlayPlaceMode::Tutorial) mode = PlayPlaceMode::MiboTown;
  return mode;
}

std::string LobbyUI::PlaceGuideLine(PlayPlaceMode mode) {
  switch (mode) {
    case PlayPlaceMode::Tutorial: return "플레이 위치:튜토리얼";
    case PlayPlaceMode::MiboTown: return "플레이 위치:MY 타운";
    case PlayPlaceMode::DownTown: return "플레이 위치:W 타운";
  }
  return {};
}

void LobbyUI::SetPlaceMode(PlayPlaceMode mode) {
  _placeMode = mode;
  // The enum values double as item indexes, so the selecter's items must stand in the order
  // tutorial, own town, downtown.
  if (_playPlaceSelecter) _playPlaceSelecter->Select(static_cast<int>(mode));
  if (_selectPlaceGuideText) _selectPlaceGuideText->SetText(PlaceGuideLine(mode));
}

void LobbyUI::OnSelectPlaceButtonClicked() {
  if (_playPlaceSelecter) _playPlaceSelecter->gameObject()->SetActive(true);
}

void LobbyUI::OnPlayPlaceSelected(int index) {
  // Guards the cast to PlayPlaceMode in ChooseAndStart: 0 to 2 pass, -1 or 3 are logged and
  // dropped. The check relies on DownTown staying the last enumerator.
  if (index < 0 || index > static_cast<int>(PlayPlaceMode::DownTown)) {
    Engine::Debug::LogWarning("LobbyUI: no start place at index " + std::to_string(index));
    return;
  }
  ChooseAndStart(Engine::Ref<LobbyUI>(this), index).Forget();
}

Engine::Task<> LobbyUI::ChooseAndStart(Engine::Ref<LobbyUI> self, int index) {
  self->SetPlaceMode(static_cast<PlayPlaceMode>(index));
  Engine::Task<> stored = self->SetUserStartSpace();
  // The start waits for the store request to end, but not for its success: SetUserStartSpace
  // reports no result, so a refused store still leads into the chosen place.
  co_await stored;
  if (self) self->OnContentStartButtonClicked();
}

Engine::Task<> LobbyUI::SetUserStartSpace() {
  // The tutorial is not sent, so the place stored earlier stays as it was.
  if (_placeMode == PlayPlaceMode::Tutorial) co_return;
  // Read once before the await, so a change of _placeMode during the request cannot make the
  // session record differ from what was sent.
  const bool downtown = _placeMode == PlayPlaceMode::DownTown;
  using Codes = Network::UserStartSpaceCodes;
  const Codes code = downtown ? Codes::DownTown : Codes::MiboTown;
  auto request = MiboNetworkManager::Instance().SetUserStartSpace(code);
  const bool stored = co_await std::move(request);
  Network::UserData& user = MiboNetworkManager::Instance().GetUserData();
  // The session record follows only a successful store, which keeps the two in step for the next
  // StartPlaceOf.
  if (!stored || !user.signInInfo()) co_return;
  ResSignIn record = *user.signInInfo();
  record.userInfo.userStartSpaceCode = downtown ? "DownTown" : "MiboTown";
  user.SetSignInV2Info(std::move(record));
}

void LobbyUI::OnContentStartButtonClicked() {
  if (!_isStartReady) return;  // the bundles are not in yet
  // Releases the awaiter of Process before the scene change begins.
  EndProcess();
  TutorialManager* tutorials = TutorialManager::Instance();
  if (_placeMode == PlayPlaceMode::DownTown) {
    tutorials->SetSkipTutorial(true);
    SessionManager::Instance()->GoToWTown();
    return;
  }
  const bool tutorial = _placeMode == PlayPlaceMode::Tutorial;
  // Both branches write the flag, so no value from an earlier start lingers; it is false only when
  // the tutorial was chosen.
  tutorials->SetSkipTutorial(!tutorial);
  // The town takes its canvases from the client root as it wakes: the root is made now, hidden until
  // the town is in.
  if (Client* client = Client::Instance()) client->gameObject()->SetActive(false);
  // The callback captures the tutorial flag by value and not the panel, which may be gone once the
  // scene is in. For the tutorial, the start is reset before the client is activated.
  SceneChangeManager::Instance()->StartLoadScene(kStartScene, true, false, [tutorial] {
    if (tutorial) SceneChangeManager::Instance()->ResetStartPlimora();
    Client::Instance()->ActivateClient();
  });
}

}  // namespace Plimora
