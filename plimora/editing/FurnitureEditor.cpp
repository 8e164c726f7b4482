// FurnitureEditor: creation, the session's start and end, save and undo.
#include "plimora/editing/FurnitureEditor.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/editing/EditSessionParts.h"
#include "plimora/editing/HomeDecorateEditUI.h"
#include "plimora/editing/HomeEditPropsController.h"
#include "plimora/editing/HomeManager.h"
#include "plimora/lobby/TutorialManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/HomeInteractionBtnGroup.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/InteractionModule.h"

namespace Plimora {
namespace {

using EditSessionParts::AvatarModel;
using EditSessionParts::Interactions;
using EditSessionParts::SetHighlightCamera;

// The request is not awaited, so editing goes on whatever becomes of it.
void ReportEditStatus(bool editing) { Network::MiboNetworkManager::Instance().SetTownEditStatus(editing).Forget(); }

bool NoSessionRuns() { return SessionManager::Instance()->IsShutdown(); }

}  // namespace

// Copies the base and the values set in the scene. Session flags, undo history, selection and
// event listeners start at their defaults, so a copy begins with no session of its own.
FurnitureEditor::FurnitureEditor(const FurnitureEditor& other)
    : PlimoraEditorBase(other),
      MOVE_THRESHOLD(other.MOVE_THRESHOLD),
      _editUI(other._editUI),
      _homeEditBtn(other._homeEditBtn),
      missionInteraction(other.missionInteraction) {}

void FurnitureEditor::Awake() {
  if (Client* client = Client::GetInstance()) {
    _player = client->Player();
    _cameraController = client->CameraController();
    // The callback captures this, so the handle is kept for OnDestroy to remove it. A newly loaded
    // session scene ends the edit, and EndFurnitureEdit copes with none running.
    _sessionLoadedHandle = client->OnSessionSceneLoaded().Add([this] { EndFurnitureEdit(); });
  }
  // Dragging reads the mouse position, so touches have to arrive as mouse input.
  Engine::Input::SetSimulateMouseWithTouches(true);
}

void FurnitureEditor::Start() {
  if (HomeDecorateEditUI* panel = _editUI.get()) {
    panel->OnChangeFurnitureType.Add([this](TrendItemCategoryCodes type) {
      TryShowMirrorGuide(static_cast<std::int32_t>(type));
      TryShowMemoCreatorGuide(static_cast<std::int32_t>(type));
    });
    HomeEditPropsController* controls = panel->ControllerUI();
    if (Engine::Button* confirm = controls ? controls->ConfirmButton() : nullptr)
      confirm->onClick.AddListener([this] { CheckGuideIfTutorial(); });
  }
  RegisterDisappearObjects();
}

// Runs from Start, after Awake has looked up the player. The set is built once and then hidden and
// shown as a whole by each session.
void FurnitureEditor::RegisterDisappearObjects() {
  Client* client = Client::GetInstance();
  if (_player) _disappearObject.AddObject(_player->gameObject());
  if (client && client->PlayerControlUI()) _disappearObject.AddObject(client->PlayerControlUI()->gameObject());
  if (client) _disappearObject.AddObject(client->MainCanvas());
  if (client) _disappearObject.AddObject(client->UserPointUI());
  if (!UI::HomeInteractionBtnGroup::IsNull())
    _disappearObject.AddObject(UI::HomeInteractionBtnGroup::Instance()->gameObject());
  _disappearObject.AddObject(_homeEditBtn.get());
}

void FurnitureEditor::OnDestroy() {
  Client* client = Client::GetInstance();
  if (!client) return;
  client->OnSessionSceneLoaded().Remove(_sessionLoadedHandle);
  EndFurnitureEdit();
}

// The list is kept by pointer, not copied, so it must outlive its use here; pieces created or
// deleted by the editor change the owner's list directly.
void FurnitureEditor::Init(EditableObjectList* targeteditObjectList, Engine::Transform* createRoot) {
  if (HomeDecorateEditUI* panel = _editUI.get()) panel->Init(this);
  _editObjectListPointer = targeteditObjectList;
  _createRoot = createRoot;
}

void FurnitureEditor::StartEditor() {
  // A start still under way is the same session: a second tap must not start another.
  if (_isStartEdit || _editStartRoutine) return;
  // Editing is reported only while no session runs, and the flag lets the end send the matching
  // false only if true was sent.
  _startChangedEditStatus = NoSessionRuns();
  if (_startChangedEditStatus) ReportEditStatus(true);
  if (Client* client = Client::GetInstance()) client->DeactiveMainUIs();
  // Read now because HideSessionObjects takes the player off the board later; the end uses it to
  // put the player back on.
  isSkate = _player && _player->playerController && _player->playerController->IsOnSkate();
  if (InteractionModule* interactions = Interactions(_player.get())) interactions->Pause();
  _startPausedInteraction = true;
  SetHighlightCamera(true);
  // The handle stays set until the routine's last step; until then it blocks a second start and
  // makes IsStarting true.
  _editStartRoutine = StartCoroutine(StartEditRoutine());
  Engine::GameObject* listener = Engine::GameObject::Create("AudioListener");
  listener->AddComponent<Engine::AudioListener>();
  _audioListenerObject = listener;
}

// Waits for permission in a family home, puts all pieces into edit mode, lets a frame pass, and
// only then opens the panel and hides the player. The session counts as started near the end, so
// an abort during a wait finds _isStartEdit still false.
Engine::Routine FurnitureEditor::StartEditRoutine() {
  _guideingPlaceMirror = _guideingPlaceMemoCreator = false;
  HomeManager* home = HomeManager::Instance();
  if (home && home->CurrentHomeKind() == HomeKind::FamilyHome) {
    // The callback cancels this routine, shows the failure popup and cleans up what StartEditor
    // had already changed.
    home->PrepareFamilyEdit([this] { StopStartEditRoutine(); });
    co_await Engine::WaitUntil([home = Engine::Ref<HomeManager>(home)] { return !home || home->CanFamilyEdit(); });
  }
  if (_editObjectListPointer)
    for (const Engine::Ref<EditableObject>& object : *_editObjectListPointer)
      if (object) object->StartEdit();
  co_await Engine::NextFrame();
  // The frame in between means every piece has had StartEdit before any is re-stacked. The loop
  // runs over a copy, so changes to the list during UpdatePutup cannot invalidate it.
  if (_editObjectListPointer)
    for (const Engine::Ref<EditableObject>& object : EditableObjectList(*_editObjectListPointer))
      if (object && !object->IsOverlapCreateObj()) object->UpdatePutup(nullptr);
  if (HomeDecorateEditUI* panel = _editUI.get()) {
    panel->Activate();
    panel->SetCategoty(0);
  }
  HideSessionObjects();
  // Paused again because at least one frame has passed since StartEditor did it.
  if (InteractionModule* interactions = Interactions(_player.get())) interactions->Pause();
  _inactiveObjs.clear();
  OnEditStartEvent.Invoke();
  CheckGuideIfTutorial();
  // From here on EndFurnitureEdit treats the session as real: it shows the hidden objects again
  // and reports leaving the menu.
  _isStartEdit = true;
  Network::NetworkManager::Instance()->CreateUserMenuUsage(kMenuCode);
  if (home) {
    home->CloseAllDoor();
    home->SetActiveAllMemo(false);
  }
  ResetPlaceableObjectsList();
  _editStartRoutine.reset();
}

void FurnitureEditor::HideSessionObjects() {
  _disappearObject.Disappear();
  Client* client = Client::GetInstance();
  if (ScreenRecorder* recorder = client ? client->Recorder() : nullptr) recorder->OnDeactivateRecordingButtons();
  if (_player && _player->pet) {
    _player->pet->gameObject()->SetActive(false);
    if (Engine::GameObject* overlay = client ? client->PetUICanvas() : nullptr) overlay->SetActive(false);
    if (client && client->PetUI()) client->PetUI()->DeactiveButton(false);
  }
  if (_player && _player->avatar) {
    if (_player->playerController) _player->playerController->ResetEmotionWithUI();
    if (Engine::GameObject* model = AvatarModel(_player.get())) model->SetActive(false);
    if (_player->playerController) _player->playerController->OnSkateBoard(false, false);
  }
}

// Brings back what HideSessionObjects hid, except for the recording buttons and the skateboard,
// which EndFurnitureEdit restores itself.
void FurnitureEditor::ShowSessionObjects() {
  _disappearObject.Appear();
  Client* client = Client::GetInstance();
  if (_player && _player->pet) {
    _player->pet->gameObject()->SetActive(true);
    if (Engine::GameObject* overlay = client ? client->PetUICanvas() : nullptr) overlay->SetActive(true);
    if (client && client->PetUI()) client->PetUI()->ActiveButton(false);
  }
  if (Engine::GameObject* model = AvatarModel(_player.get())) model->SetActive(true);
}

void FurnitureEditor::StopStartEditRoutine() {
  (UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(std::string(kStartFailedText)))->Show();
  // Stopped before the cleanup, or the waiting routine could resume later and open the editor
  // after its end.
  if (_editStartRoutine) StopCoroutine(*_editStartRoutine);
  _editStartRoutine.reset();
  EndFurnitureEdit();
}

// Serves saving, closing, a failed start, a scene load and destruction, so it may run with no
// session or twice in a row. The flags set by the start decide what is put back, and each is
// cleared once used.
void FurnitureEditor::EndFurnitureEdit() {
  const bool hadSession = _isStartEdit;
  if (_startChangedEditStatus && NoSessionRuns()) ReportEditStatus(false);
  _startChangedEditStatus = false;
  // Reverts everything not saved; Save empties the history beforehand, so nothing is reverted
  // then. It has to come first because undoing a creation only marks the piece, and the steps
  // below skip or destroy marked pieces.
  _editorUndo.UndoAll();
  _editorUndo.Clear();
  // An entry that is active again after the undo is in use and stays; those still inactive are
  // destroyed.
  for (const Engine::Ref<Engine::GameObject>& replaced : _inactiveObjs)
    if (Engine::GameObject* object = replaced.get(); object && !object->activeSelf()) Engine::Destroy(object);
  if (EditableObject* target = _targetFurniture.get()) {
    target->SetHighlight(false);
    // Only marked: the prepared deletion below destroys it with the others.
    if (_isOverLap && !target->IsFirstMoveDone()) target->PrepareDelete();
  }
  _isMoving = _isOverLap = false;
  SelectFurniture(nullptr);
  _nextPropRotation = Engine::Quaternion::identity();
  if (HomeDecorateEditUI* panel = _editUI.get()) panel->Deactivate();
  // Runs after the undo and the marking above, so reverted or discarded pieces do not count
  // towards the missions.
  SavePlaceableObjects();
  if (_editObjectListPointer)
    for (const Engine::Ref<EditableObject>& object : *_editObjectListPointer)
      if (object) object->EndEdit();
  // Last of the furniture steps: until here a marked piece still exists and can be restored by an
  // undo.
  DeletePreparedFurnitures();
  _isStartEdit = false;
  if (hadSession) ShowSessionObjects();
  FinishGuideToPlaceMirror();
  FinishGuideToPlaceMemoCreator();
  ClearSelectedCellSpace();
  _inactiveObjs.clear();
  SetHighlightCamera(false);
  // A tutorial keeps the picker paused; an end with no start leaves it as it is.
  if (_startPausedInteraction && !TutorialManager::IsRunning())
    if (InteractionModule* interactions = Interactions(_player.get())) interactions->Play();
  _startPausedInteraction = false;
  Client* client = Client::GetInstance();
  if (ScreenRecorder* recorder = client ? client->Recorder() : nullptr) recorder->OnActivateRecordingButtons();
  if (hadSession) Network::NetworkManager::Instance()->CreateUserMenuOut(std::string(kMenuCode));
  if (HomeManager* home = HomeManager::Instance()) {
    home->OnFinishHomeEdit();
    home->TryAssginDefaultMemoSpawn();
  }
  if (isSkate && _player && _player->playerController) _player->playerController->OnSkateBoard(true, false);
  isSkate = false;
  if (Engine::GameObject* listener = _audioListenerObject.get()) Engine::Destroy(listener);
  _audioListenerObject = nullptr;
}

void FurnitureEditor::Save() {
  // With the history empty, the UndoAll at the session's end has nothing to revert, which is what
  // keeps the changes.
  _editorUndo.Clear();
  if (HomeDecorateEditUI* panel = _editUI.get()) {
    panel->OnCloseButtonClicked();
  } else {
    EndFurnitureEdit();
  }
  // Raised after the panel's close handler or the direct end has returned, so listeners run after
  // that work.
  OnSaveEvent.Invoke();
}

// Reverts the steps but leaves the session open; pieces whose creation is undone stay marked until
// the session ends.
void FurnitureEditor::ReturnToPreEdit() {
  _editorUndo.UndoAll();
  _editorUndo.Clear();
}

}  // namespace Plimora
