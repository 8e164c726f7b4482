/*
 * Drives the town's own interaction buttons from session and scene events, a per-frame check and
 * calls made when the player reaches or leaves a plot. Start subscribes and sets the first state
 * of the town edit button, Update only toggles whether it can be pressed, and OnDestroy
 * unsubscribes. For a plot, ShowGroundTwinBtn remembers the ground and the return spawn, and the
 * later click, settings callback and home flow all read them, until HideGroundTwinBtn clears both.
 */
#include "plimora/world/TownInteractionBtnGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/editing/PlimoraDecorateEditUI.h"
#include "plimora/floorplan/DwellprintManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/social/MemberManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {

namespace {

// False while there is no client or no player yet, so a missing player counts as being outside.
bool PlayerInStore() {
  Client* client = Client::GetInstance();
  return client && client->Player() && client->Player()->IsInStore();
}

// Reads the button's own flag, so a button still counts as shown while the row's object is hidden.
bool Shown(const Engine::Ref<InteractionBtn>& btn) { return btn && btn->gameObject()->activeSelf(); }

// On foot in the quarter view: the editor starts only there.
bool CanStartEditing(Client& client) {
  const CameraController* camera = client.CameraController();
  const PlayerController* controller = client.Player() ? client.Player()->playerController.get() : nullptr;
  return camera && camera->CurrentCameraState() == CameraController::CameraState::Quarter && controller &&
         !controller->IsSwimming() && !controller->IsJumping();
}

}  // namespace

void TownInteractionBtnGroup::Start() {
  Base::Start();
  // The callbacks below hold this reference and test it before use, since they may fire after the
  // row is gone.
  const Engine::Ref<TownInteractionBtnGroup> self(this);
  auto show = [self] {
    if (self) self->ShowTownEditBtn();
  };
  SessionManager* sessions = SessionManager::Instance();
  _onSessionInitialized = sessions->OnSessionInitialized.Add([self] {
    if (self) self->HideTownEditBtn();
  });
  _onSessionShutDown = sessions->OnSessionShutDown.Add(show);
  _onMoveToTown = SceneChangeManager::Instance()->OnMoveToTownEvent.Add(show);
  // The events only report later changes, so the state at this moment has to be read once here.
  if (sessions->IsShutdown())
    ShowTownEditBtn();
  else
    HideTownEditBtn();
  // The click is added once here, which is why ShowTownEditBtn passes no handler; adding it on
  // each show would run the click several times.
  if (_townEditBtn && _townEditBtn->Btn())
    _townEditBtn->Btn()->onClick.AddListener([self] {
      if (self) self->OnClickTownEditBtn();
    });
  if (MiboTownEditor* editor = MiboTownEditor::Instance()) editor->AddDisappearObject(gameObject());
}

void TownInteractionBtnGroup::OnDestroy() {
  // Uses GetInstance with a null check, since the managers may already be gone when the row is
  // destroyed.
  if (SceneChangeManager* scenes = SceneChangeManager::GetInstance()) scenes->OnMoveToTownEvent.Remove(_onMoveToTown);
  if (SessionManager* sessions = SessionManager::GetInstance()) {
    sessions->OnSessionInitialized.Remove(_onSessionInitialized);
    sessions->OnSessionShutDown.Remove(_onSessionShutDown);
  }
  HideAllButtons();
  Base::OnDestroy();
}

void TownInteractionBtnGroup::OnClickTownEditBtn() {
  if (auto* decorate = UI::PlimoraUIManager::Instance().PeekUI<PlimoraDecorateEditUI>()) decorate->ActiveDecorateUI();
  if (MiboTownEditor* editor = MiboTownEditor::Instance()) editor->OnStartEditor(false);
}

// Camera state, swimming and jumping are polled each frame. While the intro runs or the player is
// in a store, it returns early and the button keeps its last pressable state.
void TownInteractionBtnGroup::Update() {
  if (!Shown(_townEditBtn) || !_townEditBtn->Btn()) return;
  Client* client = Client::GetInstance();
  if (!client || !client->IsFinishIntro() || PlayerInStore()) return;
  _townEditBtn->Btn()->SetInteractable(CanStartEditing(*client));
}

void TownInteractionBtnGroup::HideTownEditBtn() {
  if (_townEditBtn) _townEditBtn->gameObject()->SetActive(false);
}

// Having no session manager counts as alone, the same as single mode.
bool TownInteractionBtnGroup::IsAlone() {
  const SessionManager* sessions = SessionManager::GetInstance();
  return !sessions || sessions->Mode() == SessionManager::SessionMode::Single;
}

// Safe to call repeatedly: it does nothing when the button is already shown, when others share the
// session, or inside a store. Callers can therefore ask for the button without checking first.
void TownInteractionBtnGroup::ShowTownEditBtn() {
  if (!_townEditBtn || !IsAlone() || Shown(_townEditBtn) || PlayerInStore()) return;
  _townEditBtn->Show(nullptr);  // its click is wired on the template
}

void TownInteractionBtnGroup::ShowInterestBtn() {
  if (_interestBtn) _interestBtn->Show(nullptr);
}

void TownInteractionBtnGroup::HideInterestBtn() {
  if (_interestBtn) _interestBtn->Hide();
}

void TownInteractionBtnGroup::HideAllButtons() {
  if (_townEditBtn) _townEditBtn->Hide();
  if (_groundTwinBtn) _groundTwinBtn->SetActive(false);
}

void TownInteractionBtnGroup::ShowGroundTwinBtn(MiboGround* ground, SpawnSetting* returnSpawn) {
  if (!IsAlone()) {
    if (_groundTwinBtn) _groundTwinBtn->SetActive(false);
    return;
  }
  _targetGround = ground;
  const MemberManager* members = MemberManager::Instance();
  // Other family members get no button at the family's plot.
  if (members->HasFamily() && ground && ground->IsFamilyGround() && !members->IsAdmin()) return;
  _returnSpawn = returnSpawn;
  if (_groundTwinBtn) _groundTwinBtn->SetActive(true);
  if (!_groundTwinGuide) return;
  // The detail guide needs both a family and no family ground yet; a player without a family, or
  // whose family already has its ground, gets the normal one.
  if (!members->HasFamily() || MiboTownEditor::IsExistFamilyGround(-1))
    _groundTwinGuide->ShowNormalGuide();
  else
    _groundTwinGuide->ShowDetailGuide();  // the hint to make the family home
}

// Forgetting the ground makes a late click or settings callback end without opening anything.
void TownInteractionBtnGroup::HideGroundTwinBtn() {
  if (_groundTwinBtn) _groundTwinBtn->SetActive(false);
  _targetGround = nullptr;
  _returnSpawn = nullptr;
  ShowTownEditBtn();
}

void TownInteractionBtnGroup::OnClickGroundTwinInteractionBtn() {
  if (Client* client = Client::GetInstance()) client->DeactiveMainUIs();
  if (!_targetGround) return;
  // A plot that already has a name goes straight to the home flow. An unnamed one gets its
  // settings first, and OnFinishGroundSetting decides whether the flow follows.
  if (!_targetGround->GroundName().empty()) {
    ShowGroundTwinUI();
    return;
  }
  _targetGround->ShowGroundSettingUI([self = Engine::Ref<TownInteractionBtnGroup>(this)] {
    if (self) self->OnFinishGroundSetting();
  });
}

void TownInteractionBtnGroup::ShowGroundTwinUI() {
  // Checked again because the settings callback can arrive after the plot was left and the target
  // cleared.
  if (!_targetGround) return;
  HomeKind kind = HomeKind::DreamHome;
  if (_targetGround->IsFamilyGround()) {
    // Repeats the host check at the moment of building, where a refused member is told why in a
    // popup.
    if (!MemberManager::Instance()->IsAdmin()) {
      auto* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(kFamilyMemberCannotBuild);
      if (popup) popup->Show();
      return;
    }
    kind = HomeKind::FamilyHome;
  }
  Engine::GameObject* canvas = ResourceManager::Load<Engine::GameObject>(DwellprintManager::kCanvas, ".blueprint");
  if (!canvas) return;
  DwellprintManager* flow = Engine::Instantiate(canvas)->GetComponentInChildren<DwellprintManager>(true);
  if (flow) flow->StartDwellprintUI(kind, false, _targetGround->BuildedIdx(), _targetGround.get(), _returnSpawn.get());
}

// Continues to the home flow for an ordinary plot, and for a family plot only while no family
// ground number is known. For example, a family plot with a non-empty groundSeqNo stops here.
void TownInteractionBtnGroup::OnFinishGroundSetting() {
  if (!_targetGround) return;
  const Network::NetworkManager* network = Network::NetworkManager::GetInstance();
  const auto& familyGround = network ? network->FamilyGroundData() : std::nullopt;
  // Three things must hold: the data exists, it carries a number, and that number is not an empty
  // string.
  const bool knowsFamilyGround = familyGround && familyGround->groundSeqNo && !familyGround->groundSeqNo->empty();
  if (!_targetGround->IsFamilyGround() || !knowsFamilyGround) ShowGroundTwinUI();
}

}  // namespace Plimora
