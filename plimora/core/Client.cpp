/*
 * Keeps a single client root alive across scene loads and drives the player, camera and overlay
 * hanging from it. Instance makes the root from a template on demand, while ClearNow takes it down
 * together with a player that may have left its hierarchy. Spawning moves the player first and the
 * camera after it. Minigame entry and exit are mirror steps that must be paired, and
 * ReturnToDefaultSetting uses the playing flag to decide whether an exit is still owed. The parts
 * are held as Refs and tested before use, so a missing one is skipped.
 */
#include "plimora/core/Client.h"

#include "engine/assets/Blueprints.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/input/Input.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/avatar/AvatarAndPetDecorateEditUIPanel.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/avatar/JoystickController.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/avatar/SelectEmotionUI.h"
#include "plimora/avatar/SkateBtnUI.h"
#include "plimora/companions/Pet.h"
#include "plimora/companions/PetUI.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/Setting.h"
#include "plimora/core/Utility.h"
#include "plimora/floorplan/DwellprintManager.h"
#include "plimora/media/MediaViewUI.h"
#include "plimora/media/ScreenRecorder.h"
#include "plimora/social/ChattingUIManager.h"
#include "plimora/social/LetterBoxUI.h"
#include "plimora/social/MemberManagerUI.h"
#include "plimora/ui/MainMenu.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/InteractionModule.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora {
namespace {

// An empty Ref is skipped, so callers can pass optional parts without testing them first.
template <class C>
void SetObjectActive(const Engine::Ref<C>& component, bool active) {
  if (component) component->gameObject()->SetActive(active);
}

}  // namespace

// ---- lifetime ---------------------------------------------------------------------------------

Client* Client::Instance() {
  if (Client* live = GetInstance()) return live;
  if (!Engine::Blueprints::IsRegistered(kBlueprint)) Engine::Blueprints::Register(kBlueprint, &BuildTemplate);
  const Client* blueprint = Engine::Resources::Load<Client>(kBlueprint);
  if (!blueprint) {
    Engine::Debug::LogError(std::string("Client: the template ") + kBlueprint + " has no client root");
    return nullptr;
  }
  Client* client = Engine::Instantiate(blueprint);
  // Whether or not the copy has already woken and registered itself, the slot holds this copy from
  // here on.
  _instance = client;
  Engine::DontDestroyOnLoad(client->gameObject());
  return client;
}

// The player is destroyed on its own before the root, because after OnMultiSceneLoaded it no
// longer hangs below the root and would outlive it. The avatar goes before the player, while the
// player's reference to it can still be read.
void Client::ClearNow() {
  Client* live = GetInstance();
  if (!live) return;
  if (Plimora::Player* player = live->Player()) {
    if (player->avatar) Engine::DestroyImmediate(player->avatar->gameObject());
    Engine::DestroyImmediate(player->gameObject());
  }
  Engine::DestroyImmediate(live->gameObject());
  _instance = nullptr;
}

void Client::Awake() {
  // Only an empty slot is taken. A root that wakes while another is registered leaves that one in
  // place.
  if (_instance) return;
  _instance = this;
  Engine::DontDestroyOnLoad(gameObject());
  CloudServicesManager* cloud = CloudServicesManager::Instance();
  if (!cloud->IsInitialized()) cloud->Initialize();
}

void Client::Update() {
  if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) Utility::ConfirmAndQuitApp();
}

// ---- parts ------------------------------------------------------------------------------------

Engine::GameObject* Client::PetUICanvas() const {
  // Relies on the pet overlay being a direct child of its canvas, as the template builds it; a
  // layer in between would be returned instead of the canvas.
  if (!_petUI) return nullptr;
  Engine::Transform* parent = _petUI->transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

Engine::Transform* Client::TopUIRoot() const {
  if (!_mainCanvasObj || _mainCanvasObj->transform()->childCount() == 0) return nullptr;
  return _mainCanvasObj->transform()->GetChild(0);
}

// Looks among the live panels: peeking would make a closed panel just to say it is closed.
bool Client::IsCustomizing() const {
  auto* panel = UI::PlimoraUIManager::Instance().FindUI<AvatarAndPetDecorateEditUIPanel>();
  return panel && panel->gameObject()->activeInHierarchy();
}

// ---- spawning ---------------------------------------------------------------------------------

void Client::ApplySpawnSetting(const SpawnSetting* spawnSetting) {
  if (!spawnSetting) return;
  SpawnPlayer(spawnSetting->PlayerSettingTransform());
  SetCamera(spawnSetting->CameraSettingTransform());
}

void Client::ApplySpawnSetting() {
  Engine::GameObject* spawn = Engine::GameObject::Find("SpawnSetting");
  if (!spawn) return;
  ApplySpawnSetting(spawn->GetComponent<SpawnSetting>());
}

void Client::SpawnPlayer(const Engine::Transform* transform) {
  // Done before the player is looked up, so the camera leaves a special view even when there is no
  // player to move.
  if (_cameraController) _cameraController->ChangeCameraState(CameraController::CameraState::Quarter);
  Plimora::Player* player = Player();
  if (!player) return;
  if (PlayerController* controller = player->playerController.get()) {
    if (transform) {
      controller->MovePosition(*transform, true);
    } else {
      controller->MovePosition(Engine::Vector3::zero(), Engine::Quaternion::identity(), true);
    }
  }
  // After the move, so the pet's transform is set up again only once the player stands at the new
  // place.
  if (player->pet) player->pet->InitPetTransform();
}

void Client::SetCamera(const Engine::Transform* transform) {
  Plimora::CameraController* camera = CameraController();
  if (!camera) return;
  // Repeated from SpawnPlayer, since this method can be called alone. Without a transform the
  // camera keeps its rotation.
  camera->ChangeCameraState(CameraController::CameraState::Quarter);
  camera->FollowAvatar(true, 0);
  if (transform) camera->SetRotation(*transform);
}

// ---- overlay ----------------------------------------------------------------------------------

void Client::StopJoystick() {
  // Uses GetInstance, as Instance would build a whole client root just to switch off its joystick.
  Client* live = GetInstance();
  if (live && live->_playerControlUI) live->_playerControlUI->OnStopDragging();
}

void Client::ActivateJoystick() {
  Client* live = GetInstance();
  if (live && live->_playerControlUI) live->_playerControlUI->OnActivateHandle();
}

// Brings back the normal play state after modes that hid or disabled parts. It can be called in
// any state, because it sets each part to a fixed value instead of toggling it.
void Client::ReturnToDefaultSetting() {
  Plimora::Player* player = Player();
  if (player) {
    // Under the root it survives with the root; on its own it must be marked.
    if (player->transform()->parent() == nullptr) Engine::DontDestroyOnLoad(player->gameObject());
    SetObjectActive(player->avatar, true);
  }
  if (_cameraController) _cameraController->SetEnabled(true);
  if (player) {
    if (player->interactionModule) player->interactionModule->SetEnabled(true);
    player->gameObject()->SetActive(true);
  }
  if (Engine::GameObject* petCanvas = PetUICanvas()) petCanvas->SetActive(true);
  if (_playerControlUI) {
    _playerControlUI->OnActivateHandle();
    _playerControlUI->gameObject()->SetActive(true);
    _playerControlUI->SetEnabled(true);
  }
  if (_mainCanvasObj) _mainCanvasObj->SetActive(true);
  if (_userPointUI) _userPointUI->SetActive(true);
  SetObjectActive(_highlightCamera, false);
  if (_recorder) _recorder->OnActivateRecordingButtons();
  if (player) SetObjectActive(player->pet, true);
  // Guarded by the flag because the exit moves the buttons back by 150: run outside a minigame, it
  // would push them away from their normal place. The tug-of-war exit serves both kinds, since it
  // runs the plain exit and then clears the player's flag.
  if (_isPlayingMinigame) OnExitTugOfWar();
}

// Each screen is fetched only after its IsNull check, so screens that do not exist are left alone.
// The DwellprintManager is destroyed, where the others get their close click.
void Client::DeactiveMainUIs() {
  if (!MemberManagerUI::IsNull()) MemberManagerUI::Instance()->OnClickCloseBtn();
  if (!ChattingUIManager::IsNull()) ChattingUIManager::GetInstance()->OnClickCloseBtn();
  if (!Setting::IsNull()) Setting::GetInstance()->OnClickCloseBtn();
  if (!LetterBoxUI::IsNull()) LetterBoxUI::Instance()->OnClickCloseBtn();
  if (!DwellprintManager::IsNull()) DwellprintManager::DestroyDwellprintManager();
  if (auto* menu = UI::PlimoraUIManager::Instance().FindUI<UI::MainMenu>()) menu->HideMenu();
}

// ---- networked scene loads --------------------------------------------------------------------

void Client::OnBeforeLoadMultiScene() {
  // Below the root the player is carried through the load, because the root itself is kept across
  // scenes.
  if (Plimora::Player* player = Player()) player->transform()->SetParent(transform(), true);
  _onSessionSceneLoaded.Invoke();
  // IsCustomizing has just found this panel, so the second lookup needs no null check.
  if (IsCustomizing()) UI::PlimoraUIManager::Instance().FindUI<AvatarAndPetDecorateEditUIPanel>()->CloseUI();
}

void Client::OnMultiSceneLoaded() {
  // From here the player stands on its own again, which is why ReturnToDefaultSetting marks it to
  // be kept and ClearNow destroys it separately.
  if (Plimora::Player* player = Player()) player->transform()->SetParent(nullptr, true);
}

// ---- minigames --------------------------------------------------------------------------------

void Client::ShiftMinigameButtons(float dx) {
  // The shift is relative to the current place. The emotion button starts at x -100, goes to 50 on
  // entry and returns to -100 on exit; y is untouched.
  for (const auto& rect : _minigameButtons) {
    if (!rect) continue;
    Engine::Vector2 position = rect->anchoredPosition();
    rect->SetAnchoredPosition({position.x + dx, position.y});
  }
}

void Client::SetMinigameObjectsActive(bool active) {
  for (const auto& object : _disappearObjectsForMinigame)
    if (object) object->SetActive(active);
}

void Client::OnEnterMinigame() {
  if (Client* live = GetInstance()) live->DeactiveMainUIs();
  SetMinigameObjectsActive(false);
  ShiftMinigameButtons(kMinigameShift);
  if (auto* rect = _recorder ? Engine::RectTransform::Of(_recorder->transform()) : nullptr)
    rect->SetOffsetMin({kMinigameShift, rect->offsetMin().y});
  if (SkateBtnUI* skate = SkateBtnUI::Instance()) {
    // The toggle is switched off before its button is hidden, since the player could not reach it
    // afterwards.
    skate->OnToggleValueChanged(false);
    skate->gameObject()->SetActive(false);
  }
  // The exit does not show the picker again; it is closed in the template as well and waits for
  // its button.
  if (_playerEmotionUI && _playerEmotionUI->gameObject()->activeSelf())
    _playerEmotionUI->gameObject()->SetActive(false);
  _isPlayingMinigame = true;
  if (_cameraController) _cameraController->shouldUpdateYPositionWhileJumping = true;
}

void Client::OnExitMinigame() {
  SetMinigameObjectsActive(true);
  ShiftMinigameButtons(-kMinigameShift);
  if (auto* rect = _recorder ? Engine::RectTransform::Of(_recorder->transform()) : nullptr)
    rect->SetOffsetMin({0, rect->offsetMin().y});
  if (SkateBtnUI* skate = SkateBtnUI::Instance()) skate->gameObject()->SetActive(true);
  // Plain minigames leave the controls visible, but the tug of war hides them, and its exit comes
  // through here.
  SetObjectActive(_playerControlUI, true);
  _isPlayingMinigame = false;
  if (_cameraController) _cameraController->shouldUpdateYPositionWhileJumping = false;
}

void Client::OnEnterTugOfWar() {
  OnEnterMinigame();
  SetObjectActive(_playerControlUI, false);
  if (Plimora::Player* player = Player(); player && player->playerController)
    player->playerController->isPlayingTugOfWar = true;
}

void Client::OnExitTugOfWar() {
  OnExitMinigame();
  if (Plimora::Player* player = Player(); player && player->playerController)
    player->playerController->isPlayingTugOfWar = false;
}

void Client::OnChangeMainCanvasScreenMatchMode(float mode) {
  // The template leaves this reference unset, so it is looked up on first use and kept. A failed
  // lookup is tried again on the next call.
  if (!_mainCanvasScaler && _mainCanvasObj) _mainCanvasScaler = _mainCanvasObj->GetComponent<Engine::CanvasScaler>();
  if (_mainCanvasScaler) _mainCanvasScaler->SetMatchWidthOrHeight(mode);
}

void Client::RefreshRecorderTexture() {
  if (_recorder) _recorder->RefreshRenderTexture();
}

}  // namespace Plimora
