// MiboTownEditor: creation, the session's start and end, what is hidden around it, and undo.
#include "plimora/editing/MiboTownEditor.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/editing/EditSessionParts.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/social/MemberManager.h"
#include "plimora/ui/ActionUI.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/ScreenUIManager.h"
#include "plimora/world/InteractionModule.h"
#include "plimora/world/TownInteractionBtnGroup.h"

namespace Plimora {
namespace {

using EditSessionParts::AvatarModel;
using EditSessionParts::Interactions;
using EditSessionParts::SetHighlightCamera;

PlayerController* ControllerOf(Player* player) { return player ? player->playerController.get() : nullptr; }

// Only the user's own town has an edit status on the backend.
void ReportEditStatusInTown(bool editing) {
  if (SceneChangeManager::Instance()->CurrentSceneName() != MiboTownEditor::kTownSceneName) return;
  // The call is not waited for, so editing starts and ends without regard to the backend's answer.
  Network::MiboNetworkManager::Instance().SetTownEditStatus(editing).Forget();
}

ScreenRecorder* Recorder() {
  Client* client = Client::GetInstance();
  return client ? client->Recorder() : nullptr;
}

}  // namespace

// Beyond what the base copies, the members named here are carried over. The player and the camera
// are not among them; Start looks those up.
MiboTownEditor::MiboTownEditor(const MiboTownEditor& other)
    : PlimoraEditorBase(other),
      _editUI(other._editUI),
      _defaultObjects(other._defaultObjects),
      thumbnailCamera(other.thumbnailCamera),
      townEditButton(other.townEditButton) {}

void MiboTownEditor::Awake() {
  _instance = this;
  // One code path serves the finger and the mouse.
  Engine::Input::SetSimulateMouseWithTouches(true);
}

void MiboTownEditor::OnDestroy() {
  if (_startRoutine) StopCoroutine(*_startRoutine);
  _startRoutine.reset();
  if (Engine::GameObject* listener = _audioListenerObject.get()) Engine::Destroy(listener);
  // An editor that awoke later has already put itself in _instance and must not be cleared by the
  // end of this one.
  if (_instance.get() == this) _instance = nullptr;
}

void MiboTownEditor::Start() {
  // Without a client, _player and _cameraController are not set here, and OnStartEditor does
  // nothing as long as there is no camera.
  if (Client* client = Client::GetInstance()) {
    _player = client->Player();
    _cameraController = client->CameraController();
  }
  if (TownDecorateEditUI* panel = _editUI.get()) panel->Init(this);
  Client* client = Client::GetInstance();
  if (_player) _disappearObject.AddObject(_player->gameObject());
  if (client && client->PlayerControlUI()) _disappearObject.AddObject(client->PlayerControlUI()->gameObject());
  if (client) _disappearObject.AddObject(client->MainCanvas());
  if (client) _disappearObject.AddObject(client->UserPointUI());
  // Has to come before the button is added below, because it may fill or clear townEditButton.
  FindTownEditButton();
  _disappearObject.AddObject(townEditButton.get());
}

void MiboTownEditor::FindTownEditButton() {
  // No session manager counts as a single session. A button already known is kept; after that the
  // interaction group, when there is one, decides alone, even if it has no button to give. The
  // action strip is tried only without a group.
  const SessionManager* sessions = SessionManager::GetInstance();
  if (sessions && sessions->Mode() != SessionManager::SessionMode::Single) {
    townEditButton = nullptr;  // a shared town is not edited
    return;
  }
  if (townEditButton) return;
  if (TownInteractionBtnGroup* group = TownInteractionBtnGroup::Instance()) {
    InteractionBtn* button = group->TownEditBtn();
    if (button && button->Btn()) townEditButton = button->Btn()->gameObject();
    return;
  }
  auto* overlay = UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(false);
  UI::ActionUI* strip = overlay ? overlay->GetOrAddDynamicUIPanel<UI::ActionUI>(UI::ActionUI::kBlueprintPath) : nullptr;
  if (Engine::Button* button = strip ? strip->GetOrAddActionButton("TownEdit") : nullptr)
    townEditButton = button->gameObject();
}

void MiboTownEditor::OnStartEditor(bool isInterestEdit) {
  const CameraController* rig = _cameraController.get();
  // Any camera state but Quarter, or no camera at all, makes the call do nothing, and no status is
  // reported.
  if (!rig || rig->CurrentCameraState() != CameraController::CameraState::Quarter) return;
  // The session flag is set only a frame later: a start already on its way is the same session.
  if (_isEditing || _startRoutine) return;
  ReportEditStatusInTown(true);
  _startRoutine = StartCoroutine(StartEditorRoutine(isInterestEdit));
}

Engine::Routine MiboTownEditor::StartEditorRoutine(bool isInterestEdit) {
  // The wait comes first, so the caller has stored the handle in _startRoutine before the reset
  // further down. It also leaves OnFinishEditor a frame in which to cancel the start with nothing
  // hidden yet.
  co_await Engine::NextFrame();
  PlayerController* controller = ControllerOf(_player.get());
  // Read before HideSessionObjects takes the player off car and board; ShowSessionObjects uses the
  // two flags to put the player back.
  isSkate = controller && controller->IsOnSkate();
  isCar = controller && controller->IsOnCar();
  _isEditing = true;
  for (const Engine::Ref<EditableObject>& object : _editableObjects)
    if (EditableObject* editable = object.get()) {
      editable->SetHighlight(false);
      editable->StartEdit();
    }
  TownDecorateEditUI* panel = _editUI.get();
  if (panel && !isInterestEdit) {
    panel->Activate();
    panel->SetCategoty(0);
  }
  HideSessionObjects();
  // Belongs to the session: OnFinishEditor destroys it, or OnDestroy if the editor goes first.
  Engine::GameObject* listener = Engine::GameObject::Create("AudioListener");
  listener->AddComponent<Engine::AudioListener>();
  _audioListenerObject = listener;
  // Cleared before the event, so that a handler calling OnFinishEditor does not stop the routine
  // it is running in.
  _startRoutine.reset();
  OnStartEditorEvent.Invoke();
  if (MemberManager::Instance()->HasFamily()) {
    using Action = Network::NetworkManager::Action;
    // Requested with empty callbacks and not waited for, so the guide below is decided without the
    // reply.
    Network::NetworkManager::Instance()->GetFamilyUserinfo(Action(), Action());
    if (!IsExistFamilyGround(-1) && !isInterestEdit && panel) panel->ShowFamilyGroundGuideUI();
  }
}

void MiboTownEditor::HideSessionObjects() {
  Client* client = Client::GetInstance();
  Player* player = _player.get();
  // ShowSessionObjects mirrors these steps; something newly hidden here has to be shown again
  // there.
  if (player && player->pet) {
    player->pet->gameObject()->SetActive(false);
    if (Engine::GameObject* overlay = client ? client->PetUICanvas() : nullptr) overlay->SetActive(false);
    if (client && client->PetUI()) client->PetUI()->DeactiveButton(false);
  }
  if (player && player->avatar) {
    PlayerController* controller = ControllerOf(player);
    if (controller) controller->ResetEmotionWithUI();
    if (Engine::GameObject* model = AvatarModel(player)) model->SetActive(false);
    if (controller) {
      controller->OnCar(false);
      controller->OnSkateBoard(false, false);
    }
  }
  SetHighlightCamera(true);
  if (InteractionModule* interactions = Interactions(player)) interactions->Pause();
  _disappearObject.Disappear();
  if (ScreenRecorder* recorder = Recorder()) recorder->OnDeactivateRecordingButtons();
}

void MiboTownEditor::OnFinishEditor() {
  ReportEditStatusInTown(false);
  // A start still waiting for its frame ends here too, before it hides anything.
  if (_startRoutine) StopCoroutine(*_startRoutine);
  _startRoutine.reset();
  // Remembered here, because _isEditing is cleared before the value is needed.
  const bool hadSession = _isEditing;
  // Changes still in the undo history are rolled back before DeletePreparedProps looks at
  // CanDelete, so deletion follows the state after the rollback. Changes meant to stay must be out
  // of the history by now.
  _editorUndo.UndoAll();
  _editorUndo.Clear();
  EndSessionState();
  if (TownDecorateEditUI* panel = _editUI.get()) panel->Deactivate();
  _nextPropRotation = Engine::Quaternion::identity();
  // Runs while the list is still whole, so objects about to be deleted get EndEdit too.
  for (const Engine::Ref<EditableObject>& object : _editableObjects)
    if (EditableObject* editable = object.get()) editable->EndEdit();
  DeletePreparedProps();
  _isEditing = false;
  if (Engine::GameObject* listener = _audioListenerObject.get()) Engine::Destroy(listener);
  _audioListenerObject = nullptr;
  // Without a session nothing was hidden: showing it now would undo what others hid (the intro).
  if (hadSession) ShowSessionObjects();
  _editingObjects.clear();
  // Comes last, so handlers find the session closed and its objects shown again.
  OnFinishEditorEvent.Invoke();
}

void MiboTownEditor::EndSessionState() {
  if (EditableObject* target = _targetProp.get()) {
    target->SetHighlight(false);
    target->UnSelected();
  }
  _isMoving = _isOverlapped = false;
  _targetProp = nullptr;
  _prevTarget = nullptr;
  prevDir = Direction::None;
}

void MiboTownEditor::ShowSessionObjects() {
  // The player's object is in this group, so it is brought back before the overlap check.
  _disappearObject.Appear();
  CheckOverlapPlayerWithProps();
  Client* client = Client::GetInstance();
  Player* player = _player.get();
  if (player && player->pet) {
    player->pet->gameObject()->SetActive(true);
    if (Engine::GameObject* overlay = client ? client->PetUICanvas() : nullptr) overlay->SetActive(true);
    if (client && client->PetUI()) client->PetUI()->ActiveButton(false);
  }
  if (Engine::GameObject* model = AvatarModel(player)) model->SetActive(true);
  SetHighlightCamera(false);
  if (!TutorialManager::IsRunning())
    if (InteractionModule* interactions = Interactions(player)) interactions->Play();
  if (ScreenRecorder* recorder = Recorder()) recorder->OnActivateRecordingButtons();
  // Used once: a later finish (the next scene load) must not mount the player again.
  PlayerController* controller = ControllerOf(player);
  if (isSkate && controller) controller->OnSkateBoard(true, false);
  if (isCar && controller) controller->OnCar(true);
  isSkate = isCar = false;

}

bool MiboTownEditor::IsDefault(const EditableObject* object) const {
  // Compares identity, not name. Pass a live object: a null would match an entry whose object is
  // gone.
  return std::any_of(_defaultObjects.begin(), _defaultObjects.end(),
                     [object](const Engine::Ref<EditableObject>& d) { return d.get() == object; });
}

void MiboTownEditor::DeletePreparedProps() {
  // The marked objects are copied out and taken off the list before OnDelete runs, because a
  // delete event can destroy other objects and must not meet a loop over _editableObjects.
  // References that are already empty stay in the list.
  std::vector<Engine::Ref<EditableObject>> marked;
  for (const Engine::Ref<EditableObject>& object : _editableObjects)
    if (object && object->CanDelete()) marked.push_back(object);
  std::erase_if(_editableObjects, [](const Engine::Ref<EditableObject>& o) { return o && o->CanDelete(); });
  for (const Engine::Ref<EditableObject>& object : marked) {
    EditableObject* editable = object.get();
    if (!editable) continue;  // its delete event took it already
    editable->OnDelete();
    // A default object is switched off, not destroyed, and so keeps its entry in _defaultObjects
    // usable.
    if (IsDefault(editable)) {
      editable->gameObject()->SetActive(false);
    } else {
      DestroyPropObject(editable);
    }
  }
}

void MiboTownEditor::Undo() {
  // After the step back, the road chain is set again from the target's roadEditData, with its
  // prevTarget and nextDir. If there is no previous piece, the target itself becomes the start of
  // the chain, without a direction. A target without road data leaves _prevTarget and prevDir as
  // they were.
  _editorUndo.Undo();
  EditableObject* target = _targetProp.get();
  if (!target || !target->roadEditData) return;
  _prevTarget = target->roadEditData->prevTarget;
  if (_prevTarget) {
    prevDir = target->roadEditData->nextDir;
  } else {
    _prevTarget = target;
    prevDir = Direction::None;
  }
}

void MiboTownEditor::UndoAll() {
  _editorUndo.UndoAll();
  _editorUndo.Clear();
  // Whatever is still the target starts a new chain; unlike EndSessionState, this deselects
  // nothing.
  _prevTarget = _targetProp;
  prevDir = Direction::None;
}

}  // namespace Plimora
