/*
 * Builds and runs the overlay that tells users whose town or which class they are in and lets them
 * leave. Build assembles the template with both panels hidden, and Instance clones it under
 * SessionManager the first time it is asked for. Init then sets the target, from which UpdateUI
 * chooses the panel by mode, scene and class state. Update keeps the guest count and host name
 * current and removes the overlay once the session is shut down. The buttons ask for confirmation
 * first and leave the actual departure to SessionManager.
 */
#include "plimora/session/SessionManagerUI.h"

#include <algorithm>

#include "engine/assets/Blueprints.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/TextFormat.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/session/ChatManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace UIBuild = UI::UIBuild;
constexpr int kSortingOrder = 5;

// Holds the overlay through a Ref, so a click that arrives after the overlay is destroyed finds
// null and does nothing.
void Bind(Engine::Button* button, SessionManagerUI* overlay, void (SessionManagerUI::*click)()) {
  button->onClick.AddPersistentListener([self = Engine::Ref<SessionManagerUI>(overlay), click] {
    if (SessionManagerUI* live = self.get()) (live->*click)();
  });
}

}  // namespace

void SessionManagerUI::Build(Engine::GameObject& root) {
  UIBuild::Stretch(root);
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(kSortingOrder);
  auto* scaler = root.AddComponent<Engine::CanvasScaler>();
  scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1920, 1080});
  auto* overlay = root.AddComponent<SessionManagerUI>();
  const Engine::Vector2 top{0.5f, 1};

  Engine::RectTransform* guest = UIBuild::Child("GuestUI", root.transform(), {700, 100}, {0, -70}, top, top);
  UIBuild::Fill(*guest->gameObject(), Engine::Color(0, 0, 0, 0.4f));
  overlay->_guestUI = guest->gameObject();
  overlay->_guestUIText = UIBuild::MakeLabel("Title", guest, "", {560, 80}, 32);
  Bind(UIBuild::MakeButton("LeaveButton", guest, "나가기", {120, 80}, {280, 0}), overlay,
       &SessionManagerUI::OnClickLeaveSessionBtn);
  guest->gameObject()->SetActive(false);

  // Sits at the same position as the guest panel. That works because UpdateUI shows at most one of
  // them: the owner panel needs Host mode in town, while the guest panel needs Guest mode there or
  // a class outside it.
  Engine::RectTransform* owner = UIBuild::Child("GuestOwnerUI", root.transform(), {400, 100}, {0, -70}, top, top);
  UIBuild::Fill(*owner->gameObject(), Engine::Color(0, 0, 0, 0.4f));
  overlay->_guestOwnerUI = owner->gameObject();
  overlay->_guestCnt = UIBuild::MakeLabel("GuestCnt", owner, "0", {200, 80}, 32);
  Bind(UIBuild::MakeButton("CloseButton", owner, "나가기", {120, 80}, {130, 0}), overlay,
       &SessionManagerUI::OnClickCloseSessionBtn);
  owner->gameObject()->SetActive(false);
}

void SessionManagerUI::RegisterTemplate() { Engine::Blueprints::Register(kBlueprint, &Build); }

// Returns the live overlay or makes one. The result is null when the template is missing or lacks
// this component, so callers have to check it.
SessionManagerUI* SessionManagerUI::Instance() {
  if (SessionManagerUI* live = GetInstance()) return live;
  Engine::GameObject* blueprint = ResourceManager::Load<Engine::GameObject>(kBlueprint, ".blueprint");
  if (!blueprint || !blueprint->GetComponent<SessionManagerUI>()) {
    Engine::Debug::LogError(std::string("[SessionManagerUI] the template ") + kBlueprint + " is missing");
    return nullptr;
  }
  Engine::GameObject* object = Engine::Instantiate(blueprint, SessionManager::Instance()->transform());
  object->transform()->SetLocalPosition({0, 0, 0});
  object->transform()->SetLocalScale({1, 1, 1});
  object->transform()->SetLocalRotation(Engine::Quaternion::identity());
  _instance = object->GetComponent<SessionManagerUI>();
  return _instance.get();
}

// Until this has run there is no target, and UpdateUI hides both panels.
void SessionManagerUI::Init(SessionManager* target) {
  _target = target;
  UpdateUI();
}

bool SessionManagerUI::InTown() { return Engine::SceneManager::GetActiveScene().name() == kTownSceneName; }

// The town scene rules a class out, even if a RoadEducationTown exists in play mode.
bool SessionManagerUI::InClass() {
  const RoadEducationTown* town = RoadEducationTown::Instance();
  return !InTown() && town && town->IsClassPlayMode();
}

void SessionManagerUI::ShowPanel(Engine::GameObject* panel, bool show) {
  if (panel && panel->activeSelf() != show) panel->SetActive(show);
}

void SessionManagerUI::UpdateUI() {
  // Only the panels whose state changes are touched: hiding and showing one again every frame would
  // drop a touch half-way on its button.
  const SessionManager* sessions = _target.get();
  // Without a target the mode falls back to Single, which matches neither panel. A host in town
  // gets the owner panel, a guest in town the guest panel, and anyone in a class, host included,
  // the guest panel with the class name.
  const SessionManager::SessionMode mode = sessions ? sessions->Mode() : SessionManager::SessionMode::Single;
  const bool town = sessions && InTown();
  ShowPanel(_guestOwnerUI.get(), town && mode == SessionManager::SessionMode::Host);
  if (town && mode == SessionManager::SessionMode::Guest)
    ViewGuestUI();
  else if (sessions && InClass())
    ViewUIRoadEducation();
  else
    HideGuestUI();
}

void SessionManagerUI::ViewGuestUI() {
  if (!_target) return;
  const std::string host = _target->HostUserNickName();
  if (_guestUIText) _guestUIText->SetText(TextFormat::Format("{0} 님의 웬들 타운", {host}));
  ShowPanel(_guestUI.get(), true);
  // Update compares against this name and refreshes the panel when the host's name changes.
  _lastHostName = host;
}

void SessionManagerUI::ViewUIRoadEducation() {
  if (!_target) return;
  const std::optional<RoadEducationClassInfo>& classInfo = _target->EducationClassInfo();
  // A class whose info has not been set gets an empty title, so no older text stays on the panel.
  if (_guestUIText) _guestUIText->SetText(classInfo ? classInfo->className : std::string());
  ShowPanel(_guestUI.get(), true);
  // Stored although the title shows the class and not the host: otherwise Update would see a
  // difference and call UpdateUI every frame.
  _lastHostName = _target->HostUserNickName();
}

void SessionManagerUI::ViewGuestOwnerUI() { ShowPanel(_guestOwnerUI.get(), true); }
void SessionManagerUI::HideGuestUI() { ShowPanel(_guestUI.get(), false); }
void SessionManagerUI::HideGuestOwnerUI() { ShowPanel(_guestOwnerUI.get(), false); }

void SessionManagerUI::ClearUI() {
  HideGuestUI();
  HideGuestOwnerUI();
}

void SessionManagerUI::UpdateGuestCnt() {
  const ChatManager* chat = ChatManager::GetInstance();
  // Leaves one user out of the channel's count, so 3 users show as 2 guests. Without a chat
  // manager 0 - 1 would give -1, which is raised to 0.
  const int guests = std::max(0, (chat ? chat->GetChatChannelUserCount() : 0) - 1);
  // Runs every frame, so the label is rewritten only when the number has changed.
  if (guests == _lastGuestCnt) return;
  if (_guestCnt) _guestCnt->SetText(std::to_string(guests));
  _lastGuestCnt = guests;
}

void SessionManagerUI::Update() {
  const SessionManager* sessions = SessionManager::GetInstance();
  // Returns right after the destroy so that nothing below works on an overlay that is going away.
  if (!sessions || sessions->IsShutdown()) {
    DestroySessionUI();
    return;
  }
  UpdateGuestCnt();
  if (_target && _lastHostName != _target->HostUserNickName()) UpdateUI();
}

void SessionManagerUI::OnClickLeaveSessionBtn() {
  if (!_target) return;
  // The class is tested first because the same button serves both panels' uses: here it leads to
  // the class question, and in town to the one about the host's town.
  if (InClass()) {
    LeaveClassPopup();
    return;
  }
  if (!InTown()) return;
  using namespace UI;
  // The popup can outlive this overlay, so the confirm handler gets its own Ref and tests it when
  // the user answers, not when the question is asked.
  Engine::Ref<SessionManager> target = _target;
  const std::string ask = TextFormat::Format("{0} 님의 \n웬들 타운에서 나가시겠습니까?", {_target->HostUserNickName()});
  PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(ask) |
                                showCancelButton() | addConfirmButtonClicked([target] {
                                  if (target) target->LeaveUserSession();
                                });
  if (popup) popup->Show();
}

// A teacher's leave ends the class for everyone, so the teacher is told so first.
void SessionManagerUI::LeaveClassPopup() {
  using namespace UI;
  Engine::Ref<SessionManager> target = _target;
  auto leave = addConfirmButtonClicked([target] {
    if (target) target->LeaveRoadEducationTown();
  });
  PlimoraUICommonPopup* popup = nullptr;
  // Relies on its caller, OnClickLeaveSessionBtn, having returned already when _target is null.
  if (_target->Mode() == SessionManager::SessionMode::Host)
    popup = PlimoraUIManager::Instance().RequestGetCommonPopup() |
            setContent("수업이 종료됩니다.\n정말로 나가시겠습니까?") |
            setSemicontent("수업을 종료하면 교실 목록에서 사라지며\n학생들이 참여할 수 없게 됩니다.") |
            setOption<PlimoraUICommonPopup::DefaultOptions>([](PlimoraUICommonPopup::DefaultOptions& options) {
              options.VerticalGroupSpacing = 50;
              options.RectSize = {800, 564};
            }) |
            showCancelButton() | leave;
  else
    popup = PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent("교실에서 나가시겠습니까?") |
            showCancelButton() | leave;
  if (popup) popup->Show();
}

void SessionManagerUI::OnClickCloseSessionBtn() {
  using namespace UI;
  // A missing target does not stop the question from being asked; the handler checks for it on
  // confirmation.
  Engine::Ref<SessionManager> target = _target;
  PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() |
                                setContent("현재 멀티에서 나가시겠습니까?") | showCancelButton() |
                                addConfirmButtonClicked([target] {
                                  if (target) target->LeaveUserSession();
                                });
  if (popup) popup->Show();
}

void SessionManagerUI::DestroySessionUI() {
  // Cleared before the destroy, so Instance makes a new overlay instead of handing out this one.
  if (_instance.get() == this) _instance = nullptr;
  Engine::Destroy(gameObject());
}

void SessionManagerUI::OnDestroy() {
  // Covers an end that did not pass through DestroySessionUI, such as the parent being destroyed.
  // Comparing with this keeps a newer overlay registered in the meantime.
  if (_instance.get() == this) _instance = nullptr;
}

}  // namespace Plimora
