/*
 * Handles the clicks of the main menu and keeps its buttons in step with the rest of the app.
 * Update polls family, organization, minimap, lobby download and sign-in state and switches
 * buttons to match, while ShowMenu settles the lobby-dependent ones when the menu opens. Click
 * handlers open a panel through PlimoraUIManager, call another manager, or pass through Confirm,
 * whose popup runs the rest of the work later. Callbacks that need the menu at that later time
 * hold a Ref to it and test it first, since the menu may have been destroyed meanwhile.
 */
#include "plimora/ui/MainMenu.h"

#include <memory>

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Wait.h"
#include "engine/platform/NativeActivity.h"
#include "plimora/avatar/AvatarAndPetDecorateEditUIPanel.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/core/ChangeSceneHelper.h"
#include "plimora/core/AppSettings.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/NativeUtility.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/Setting.h"
#include "plimora/core/Utility.h"
#include "plimora/education/RERoomListManagerUI.h"
#include "plimora/education/RESelectTownUI.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/games/LeaderboardUI.h"
#include "plimora/games/MissionUI.h"
#include "plimora/games/UserPoint.h"
#include "plimora/lobby/MiboLobbyManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/social/MemberManager.h"
#include "plimora/ui/MinimapController.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/world/MiboTogetherUI.h"

namespace Plimora::UI {
namespace {

// Returns as soon as the popup is up; onConfirm runs later, when the user presses confirm. Without
// a popup nothing is shown.
void Confirm(const char* message, UIAction onConfirm) {
  auto* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(std::string(message)) |
                showCancelButton() | addConfirmButtonClicked(std::move(onConfirm));
  if (popup) popup->Show();
}

// The NetworkManager instance must exist by the time a handler calls this.
Network::NetworkManager& Usage() { return *Network::NetworkManager::Instance(); }

// Button fields are filled on the template and may be left empty; an empty one is skipped.
void SetInteractable(const Engine::Ref<Engine::Button>& button, bool on) {
  if (button) button->SetInteractable(on);
}

}  // namespace

void MainMenu::Awake() {
  Engine::Ref<MainMenu> self(this);
  // The event is static and outlives the menu, so the handle is kept for OnDestroy to unsubscribe
  // with.
  _sceneUnloadedHandle = Engine::SceneManager::sceneUnloaded.Add([self](Engine::Scene) {
    if (self) self->HideMenu();
  });
  if (_quitApplicationButton) _quitApplicationButton->gameObject()->SetActive(false);
}

void MainMenu::OnDestroy() { Engine::SceneManager::sceneUnloaded.Remove(_sceneUnloadedHandle); }

void MainMenu::Update() {
  // Polled, so a family joined or left while the menu is open shows at the next Update.
  SetInteractable(_calendarBtn, MemberManager::Instance()->HasFamily());
  if (Engine::GameObject* campus = _zurIduzButtons.get()) {
    const bool hasOrg = OrganizationManager::Instance()->HasOrg();
    // Switches the object on a change of state, not on every frame.
    if (campus->activeSelf() != hasOrg) campus->SetActive(hasOrg);
  }
  SetInteractable(_minimapBtn, MinimapController::IsShowable());
  MiboLobbyManager* lobby = MiboLobbyManager::GetInstance();
  // No lobby gives true, a lobby still downloading gives false, a lobby that has finished gives
  // true.
  for (const Engine::Ref<Engine::Button>& button : _disableInDownload)
    SetInteractable(button, !lobby || lobby->IsDownloadCompleted());
  // Has to follow the download loop: for a button that is also in that list, it builds on the
  // state the loop has just set.
  SetVisibleEducationTownButton();
}

// Shows the button to signed-in users whose school role code equals kTeacherRoleCode and hides it
// from other signed-in users. Before sign-in it returns early and leaves the button as it was, so
// signInInfo is not read without a sign-in.
void MainMenu::SetVisibleEducationTownButton() {
  const Network::UserData& user = Network::MiboNetworkManager::Instance().GetUserData();
  Engine::Button* button = _educationTownButton.get();
  if (!button || !user.IsSignIn()) return;
  const bool teacher = user.signInInfo()->userInfo.userSchoolRoleCode == kTeacherRoleCode;
  button->gameObject()->SetActive(teacher);
  // Starts from the current state, so a false from the download check survives; an existing
  // RoadEducationTown turns the button off as well.
  if (teacher) button->SetInteractable(button->interactable() && RoadEducationTown::IsNull());
}

void MainMenu::ShowMenu() {
  if (_menuButtons) _menuButtons->SetActive(true);
  // Read once per opening, unlike the states polled in Update.
  const bool outsideLobby = MiboLobbyManager::IsNull();
  for (const Engine::Ref<Engine::Button>& button : _disableInLobby) SetInteractable(button, outsideLobby);
}

void MainMenu::OnClickQuitBtn() {
  Engine::Ref<MainMenu> self(this);
  Confirm(kQuitMessage, [self] {
    if (self) self->Quit();
  });
}

void MainMenu::Quit() { StartCoroutine(QuitRoutine()); }

// Waits in two stages: first for FetchFcmToken's callback, then for NetworkManager::Quit, whose
// callback ends the app. The native quit therefore comes after the network side has called back.
Engine::Routine MainMenu::QuitRoutine() {
  // Shared, so that the token callback and the wait condition see the same bool, which lives until
  // the last of them lets go.
  auto fetched = std::make_shared<bool>(false);
  CloudServicesManager::Instance()->FetchFcmToken([fetched] { *fetched = true; });
  auto done = [fetched] { return *fetched; };
  co_await Engine::WaitUntil(done);
  Usage().Quit([] { NativeUtility::Quit(); });
}

// Reuses the screen while one is open, otherwise makes one under the menu's own parent, where
// hiding the menu's buttons does not affect it. With neither a screen nor a template the click
// does nothing.
void MainMenu::OnClickDecoratedHomeManage() {
  if (!_decoratedManagerUI && _decoratedManagerUIBlueprint)
    _decoratedManagerUI = Engine::Instantiate(_decoratedManagerUIBlueprint.get(), transform()->parent(), false);
  DecoratedHomeSelectUI* slots = _decoratedManagerUI.get();
  if (!slots) return;
  // Delete mode, destroyed on close (true), with no confirm action (nullptr).
  slots->Show(DecoratedHomeSelectUI::UIType::Delete, true, nullptr);
  Engine::Ref<MainMenu> self(this);
  slots->OnClose.Add([self] {
    if (self) self->OnClickHideDecoratedHomeManager();
  });
}

// The screen destroys itself on close; the next click makes a fresh one.
void MainMenu::OnClickHideDecoratedHomeManager() {
  // Listeners are cleared before the reference is dropped, because afterwards the menu has no way
  // to reach the screen.
  if (DecoratedHomeSelectUI* slots = _decoratedManagerUI.get()) slots->OnClose.Clear();
  _decoratedManagerUI = nullptr;
}

void MainMenu::OnClickPointButton() {
  if (UserPoint* coins = UserPoint::Instance()) coins->OnClickUserPointUI();
}

void MainMenu::OnClickCalendarBtn() { MemberManager::Instance()->CreateCalendarUI(nullptr); }

void MainMenu::OnClickBestTown() {
  // Entering is reported on the click itself, before the question; leaving is reported once the
  // user confirms.
  Usage().CreateUserMenuUsage(MenuCode::BestTown);
  Confirm(kBestTownMessage, [] {
    Usage().CreateUserMenuOut(std::string(MenuCode::BestTown));
    SessionManager::Instance()->GoToUserTown(kOpenTownUserSeqNo, nullptr);
  });
}

void MainMenu::OnClickMiboTogether() { PlimoraUIManager::Instance().RequestGetUI<MiboTogetherUI>(true); }

void MainMenu::OnClickRecommendedTown() {
  Usage().CreateUserMenuUsage(MenuCode::RecommendedTown);
  // The task is static and uses no menu member, so it may finish after the menu is gone.
  Confirm(kRecommendedTownMessage, [] { GoToRecommendedTown().Forget(); });
}

Engine::Task<> MainMenu::GoToRecommendedTown() {
  std::optional<Network::ResGetRandomTown> town = co_await Network::MiboNetworkManager::Instance().GetRandomTown();
  // An empty reply skips the visit, but the leave report below is still sent to match the entry
  // made on the click.
  if (town) SessionManager::Instance()->GoToUserTown(town->userSeqNo, nullptr);
  Usage().CreateUserMenuOut(std::string(MenuCode::RecommendedTown));
}

void MainMenu::OnClickUseguideBtn() {
  Usage().CreateUserMenuUsage(MenuCode::UseGuide);
  const std::string& channel = AppSettings::Current().videoChannelUrl;
  // Both branches reach the leave report, so a missing address still closes the menu entry.
  if (channel.empty()) {
    Engine::Debug::LogError("[MainMenu] no video channel address is configured (videoChannelUrl)");
  } else {
    Engine::NativeActivity::openURL(channel);
  }
  Usage().CreateUserMenuOut(std::string(MenuCode::UseGuide));
}

void MainMenu::OnClickMeetingReservationBtn() {
  auto canvas = ResourceManager::Load<Engine::GameObject>(kMeetingReservationBlueprint, ".blueprint");
  if (canvas) Engine::Instantiate(canvas);
}

void MainMenu::OnClickMinimap() {
  MinimapController* minimap = MinimapController::Instance();
  // Checked before HideMenu, so the menu stays up when there is no minimap to take its place.
  if (!minimap) return;
  HideMenu();
  minimap->Show();
}

void MainMenu::OnClickSettingUI() { Setting::Instance()->ShowSetting(); }

void MainMenu::OnClickLobby() {
  Engine::Ref<MainMenu> self(this);
  Confirm(kLobbyMessage, [self] {
    if (self) self->MoveToMiboLobby();
  });
}

void MainMenu::MoveToMiboLobby() { ChangeSceneHelper::CleanupObjectsAndChangeScene("MiboLobby"); }

void MainMenu::OnClickLeaderBoard() {
  if (auto* ranking = PlimoraUIManager::Instance().RequestGetUI<LeaderboardUI>(true)) ranking->SelectTab(LeaderboardTypes::OverallRanking);
}

void MainMenu::OnClickDecorateAvatar() {
  HideMenu();
  // In the lobby the lobby manager takes over the request; elsewhere the edit panel is opened
  // directly. The menu is hidden either way.
  if (MiboLobbyManager* lobby = MiboLobbyManager::GetInstance()) return lobby->OnClickDecorateAvatar();
  PlimoraUIManager::Instance().RequestGetUI<AvatarAndPetDecorateEditUIPanel>(true);
}

void MainMenu::OnClickMission() {
  HideMenu();
  if (auto* missions = PlimoraUIManager::Instance().RequestGetUI<MissionUI>(true)) missions->Show();
}

void MainMenu::OnClickExitApp() { Utility::ConfirmAndQuitApp(); }

void MainMenu::OnClickEducationTown() {
  PlimoraUIManager& ui = PlimoraUIManager::Instance();
  // Peeked first, so that the list is fully set up before OpenUI shows it.
  RESelectTownUI* towns = ui.PeekUI<RESelectTownUI>();
  if (!towns) return;
  towns->SetTownEditable(true);
  towns->SetSelectButtonText(kEducationTownSelectCaption);
  // The list outlives one opening: without this, a second click would leave two listeners and one
  // pick would run OnTownSelected twice.
  towns->OnSelectedCell.Clear();
  Engine::Ref<MainMenu> self(this);
  towns->OnSelectedCell.Add([self](RESelectTownCellUI* cell) {
    if (self) self->OnTownSelected(cell);
  });
  ui.OpenUI(towns, true);
}

// Runs when the list reports a pick. A town used by a class raises a popup and leaves the list
// open for another choice; a free one closes the list and passes its number, name, file path and
// scene name to RoadEducationTown.
void MainMenu::OnTownSelected(RESelectTownCellUI* cell) {
  const RESelectTownModel* town = cell ? cell->Model().get() : nullptr;
  if (!town) return;  // the pick button with no row selected
  if (town->useClassRoomYn) {
    auto* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(std::string(kClassUsedTownMessage));
    if (popup) popup->Show();
    return;
  }
  PlimoraUIManager::Instance().CloseUI<RESelectTownUI>();
  RoadEducationDecorateInfo info;
  info.educationTownSeqNo = town->id;
  info.educationTownName = town->name;
  info.educationTownFilePath = town->educationTownFilePath;
  info.educationTownSceneName = town->educationSceneName;
  RoadEducationTown::StartDecorate(info);
}

void MainMenu::OnClickClass() { PlimoraUIManager::Instance().RequestGetUI<RERoomListManagerUI>(true); }

}  // namespace Plimora::UI
