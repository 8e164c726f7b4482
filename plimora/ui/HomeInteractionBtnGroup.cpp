/*
 * Decides which interaction buttons are on screen. The context Show methods clear the others
 * through DeactiveAllButtons and then show at most one, subject to the session mode: home editing
 * needs a single session, and memo, calendar and gallery are withheld from guests. The bed, sit,
 * exit and volume controls have their own show and hide paths. Update enforces what a one-time
 * show cannot: with _useMediaRoom set it keeps the home buttons hidden, otherwise it gates home
 * editing by camera state and session mode.
 */
#include "plimora/ui/HomeInteractionBtnGroup.h"

#include <utility>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "plimora/avatar/AvatarAndPetDecorateEditUIPanel.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/core/Client.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/social/MemberManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/BedInteraction.h"
#include "plimora/world/BenchInteraction.h"
#include "plimora/world/SceneChangeButton.h"

namespace Plimora::UI {
namespace {

using Mode = SessionManager::SessionMode;

// No session manager yet means no shared session.
Mode SessionModeNow() {
  const SessionManager* sessions = SessionManager::GetInstance();
  return sessions ? sessions->Mode() : Mode::Single;
}

void CloseMainUIs() {
  if (Client* client = Client::GetInstance()) client->DeactiveMainUIs();
}

void HideInteraction(const Engine::Ref<InteractionBtn>& btn) {
  if (btn) btn->Hide();
}

void SetActive(const Engine::Ref<Engine::Button>& btn, bool active) {
  if (btn) btn->gameObject()->SetActive(active);
}

void RefreshSceneChange(const Engine::Ref<Engine::Button>& btn) {
  if (!btn) return;
  if (auto* sceneChange = btn->GetComponent<SceneChangeButton>()) sceneChange->Refresh();
}

}  // namespace

// ---- context buttons --------------------------------------------------------------------------

void HomeInteractionBtnGroup::ShowHomeEditBtn() {
  // Outside a single session this returns before clearing, so whatever button is showing stays.
  if (SessionModeNow() != Mode::Single) return;
  DeactiveAllButtons();
  if (_homeEditBtn) _homeEditBtn->Show(nullptr);
}

void HomeInteractionBtnGroup::ShowAvatarBtn() {
  DeactiveAllButtons();
  if (_avatarBtn) _avatarBtn->Show(nullptr);
}

void HomeInteractionBtnGroup::ShowCalendarBtn() {
  DeactiveAllButtons();
  // A guest still gets the other buttons cleared, only no calendar button in their place.
  if (SessionModeNow() != Mode::Guest && _calendarBtn) _calendarBtn->Show(nullptr);
}

void HomeInteractionBtnGroup::ShowSpaceMemoBtn(std::function<void()> action) {
  DeactiveAllButtons();
  if (SessionModeNow() == Mode::Guest || !_memoBtn) return;
  _memoBtn->Show([action = std::move(action)] {
    // The main UIs are closed before the action runs; the other order could close what the action
    // had just opened.
    CloseMainUIs();
    if (action) action();
  });
}

void HomeInteractionBtnGroup::ShowGalleryBtn(std::function<void()> action) {
  DeactiveAllButtons();
  if (SessionModeNow() != Mode::Guest) ShowBtn(_galleryBtn.get(), std::move(action));
}

void HomeInteractionBtnGroup::ShowMediaBtn() { DeactiveAllButtons(); }

void HomeInteractionBtnGroup::DeactiveAllButtons() {
  // Sit, exit and volume are not in this set and keep their state.
  for (const auto* btn : {&_avatarBtn, &_homeEditBtn, &_memoBtn, &_calendarBtn}) HideInteraction(*btn);
  SetActive(_galleryBtn, false);
  SetActive(_bedInteractionBtn, false);
}

void HomeInteractionBtnGroup::HideHomeEditBtn() {
  if (_homeEditBtn && _homeEditBtn->gameObject()->activeSelf()) _homeEditBtn->Hide();
}

// ---- bed, sit, exit and volume ----------------------------------------------------------------

void HomeInteractionBtnGroup::ShowBedInteractionBtn(BedInteraction* bedInteraction) {
  if (TutorialManager::IsRunning()) return;
  // Held as a Ref and checked at the click, since the bed may be destroyed while its button is
  // still showing. Other context buttons are not cleared here.
  ShowBtn(_bedInteractionBtn.get(), [bed = Engine::Ref<BedInteraction>(bedInteraction)] {
    if (bed) bed->InteractionToBed();
  });
}

void HomeInteractionBtnGroup::HideBedInteractionBtn() { HideBtn(_bedInteractionBtn.get()); }

void HomeInteractionBtnGroup::ShowSitBtn(BenchInteraction* benchInteraction) {
  if (TutorialManager::IsRunning() || !_sitInteracctionBtn) return;
  ShowBtn(_sitInteracctionBtn.get(), [bench = Engine::Ref<BenchInteraction>(benchInteraction)] {
    if (bench) bench->InteractToBench();
  });
}

void HomeInteractionBtnGroup::HideSitBtn() { HideBtn(_sitInteracctionBtn.get()); }

void HomeInteractionBtnGroup::ShowBtn(Engine::Button* btn, std::function<void()> action) {
  if (!btn) return;
  // The button is reused for different targets, so earlier listeners go first; otherwise one click
  // would also run the actions of past calls.
  btn->onClick.RemoveAllListeners();
  if (action) btn->onClick.AddListener(std::move(action));
  btn->gameObject()->SetActive(true);
}

void HomeInteractionBtnGroup::HideBtn(Engine::Button* btn) {
  if (!btn) return;
  btn->onClick.RemoveAllListeners();
  btn->gameObject()->SetActive(false);
}

void HomeInteractionBtnGroup::ShowExitHome() { SetActive(_exitBtn, true); }
void HomeInteractionBtnGroup::HideExitHome() { SetActive(_exitBtn, false); }

void HomeInteractionBtnGroup::ChangeVolumeActiveState(bool state, bool videoState, std::function<void(bool)> action) {
  if (!_volumeToggle) return;
  _volumeToggle->gameObject()->SetActive(state);
  // Turned off, or without an action, the toggle keeps its old value and listeners until a later
  // call replaces them.
  if (!state || !action) return;
  // Quietly: the listener still there belongs to the video the player left.
  _volumeToggle->SetIsOnWithoutNotify(videoState);
  _volumeToggle->onValueChanged.RemoveAllListeners();
  _volumeToggle->onValueChanged.AddListener(std::move(action));
}

// ---- clicks -----------------------------------------------------------------------------------

void HomeInteractionBtnGroup::OnClickAvatarBtn() {
  CloseMainUIs();
  PlimoraUIManager::Instance().RequestGetUI<AvatarAndPetDecorateEditUIPanel>(true);
}

void HomeInteractionBtnGroup::ShowFamilyCalendarUI(CalendarIcon* icon) {
  CloseMainUIs();
  MemberManager::Instance()->CreateCalendarUI(icon);
}

// ---- layout and lifecycle ---------------------------------------------------------------------

void HomeInteractionBtnGroup::RefreshButtonPosition() {
  // A media room refreshes two scene-change buttons, a home just the exit button; the row padding
  // below applies to both.
  if (_useMediaRoom) {
    RefreshSceneChange(_gotoHomeButton);
    RefreshSceneChange(_gotoTownButton);
  } else {
    RefreshSceneChange(_exitBtn);
  }
  if (!_interactionBtnRoot) return;
  ButtonRowPadding::Apply(*_interactionBtnRoot);
  Engine::LayoutRebuilder::MarkLayoutForRebuild(Engine::RectTransform::Of(_interactionBtnRoot->transform()));
}

void HomeInteractionBtnGroup::Awake() {
  _instance = this;
  _homeEditButton = _homeEditBtn ? _homeEditBtn->Btn() : nullptr;
}

void HomeInteractionBtnGroup::Start() {
  OnInit();
  RefreshButtonPosition();
}

void HomeInteractionBtnGroup::OnInit() {
  ShowHomeEditBtn();
  if (!TutorialManager::IsRunning()) ShowExitHome();
}

void HomeInteractionBtnGroup::HideHomeButtonsForMediaRoom() {
  // Covers the same buttons as DeactiveAllButtons plus the exit button.
  for (const auto* btn : {&_avatarBtn, &_homeEditBtn, &_memoBtn, &_calendarBtn}) HideInteraction(*btn);
  for (const auto* btn : {&_galleryBtn, &_bedInteractionBtn, &_exitBtn}) SetActive(*btn, false);
}

void HomeInteractionBtnGroup::Update() {
  if (_useMediaRoom) {
    // Repeated each frame because OnInit, or a later Show call, may have turned one of these on.
    HideHomeButtonsForMediaRoom();
    return;
  }
  Client* client = Client::GetInstance();
  if (!client || !SessionManager::GetInstance()) return;
  // Only while the button is shown does it follow the camera: it is clickable in the Quarter state
  // alone, and a missing camera controller counts as not clickable.
  if (_homeEditBtn && _homeEditButton && _homeEditBtn->gameObject()->activeSelf()) {
    const CameraController* camera = client->CameraController();
    _homeEditButton->SetInteractable(camera &&
                                     camera->CurrentCameraState() == CameraController::CameraState::Quarter);
  }
  // Catches a session that turns shared after the button was shown; ShowHomeEditBtn checks the
  // mode only at its call.
  if (SessionModeNow() != Mode::Single) HideHomeEditBtn();
}

void HomeInteractionBtnGroup::OnDestroy() {
  // Another group may have taken over the instance by then, as happens when its Awake runs before
  // this OnDestroy; that one must stay.
  if (_instance.get() == this) _instance = nullptr;
}

}  // namespace Plimora::UI
