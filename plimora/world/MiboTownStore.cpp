/*
 * Moves the player between the street and a store's indoor. Going in and going out are coroutines
 * of one pattern: input is shut off, canvases go down, the player is moved between a fade out and
 * a fade in, then input returns and the entered store is recorded or cleared. _isMoving keeps the
 * two from overlapping. An immediate entry leaves out the fades and waits, and a forced exit
 * bypasses the routine altogether.
 */
#include "plimora/world/MiboTownStore.h"

#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Wait.h"
#include "plimora/avatar/JoystickController.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/SpaceCode.h"
#include "plimora/companions/Pet.h"
#include "plimora/companions/PetManager.h"
#include "plimora/companions/PetUI.h"
#include "plimora/core/Client.h"
#include "plimora/core/Utility.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/ui/FadeInFadeOutPanel.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/InteractionModule.h"
#include "plimora/world/MiboTown.h"
#include "plimora/world/MiboTownIndoor.h"
#include "plimora/world/SpacePositionCalculator.h"
#include "plimora/world/TownInteractionBtnGroup.h"

namespace Plimora {

MiboTownIndoor* MiboTownStore::indoorScript() const { return _indoorScript.get(); }

namespace {

constexpr const char* kDownTownScene = "DownTown";
constexpr const char* kDownTownUsage = "2123";

UI::FadeInFadeOutPanel* FadePanel() {
  return UI::PlimoraUIManager::Instance().RequestGetUI<UI::FadeInFadeOutPanel>(true);
}

// The panel gets an empty callback, as the routines time themselves with WAIT_FOR_TRANSITION.
// Without a panel the move goes on the same, just unfaded.
void FadeOut() {
  if (UI::FadeInFadeOutPanel* fade = FadePanel()) fade->FadeOut({});
}

void FadeIn() {
  if (UI::FadeInFadeOutPanel* fade = FadePanel()) fade->FadeIn({});
}

void ResetJoystick() {
  if (Client* client = Client::GetInstance(); client && client->Joystick()) client->Joystick()->OnResetHandle();
}

void ShowCoinDisplay() {
  if (Client* client = Client::GetInstance(); client && client->UserPointUI()) client->UserPointUI()->SetActive(true);
}

}  // namespace

void MiboTownStore::Init() {
  // The slot is placed even for a player still inside a store: a town built anew has its indoor roots
  // at the store, and the player coming back inside must land at the slot it left.
  if (_indoorType != TownIndoors::Unknown && _indoorTransform)
    _indoorTransform->SetLocalPosition(SpacePositionCalculator::CalcSpacePosition(
        static_cast<std::int32_t>(_indoorType), SpacePositionCalculator::DEFAULT_MAX,
        SpacePositionCalculator::DEFAULT_SPACING));
  // While the player is in a store the recorded id must survive this call; otherwise a leftover id
  // is dropped.
  if (Client* client = Client::GetInstance(); client && client->Player() && client->Player()->IsInStore()) return;
  _currentEnteredStoreID.reset();
}

void MiboTownStore::OnStart() {
  const EditableObject* editable = GetComponent<EditableObject>();
  // A store on a placed object with id 31 gets 31 as its first part. One without an EditableObject
  // gets -1, and its instance id still tells it apart.
  _id = {editable ? editable->PlacedId() : -1, GetInstanceID()};
  if (!RoadEducationTown::IsNull()) SetEnterable(false);
}

void MiboTownStore::SetEnterable(bool open) {
  if (enterTriggerCollider) enterTriggerCollider->SetEnabled(open);
  if (enterTriggerArrowObject) enterTriggerArrowObject->SetActive(open);
}

// A request made during a move is dropped, not queued; the same holds for the immediate entry and
// the exit.
void MiboTownStore::OnGoInsideStore() {
  if (!_isMoving) StartCoroutine(GoInside(false));
}

void MiboTownStore::OnGoInsideStoreImmediate() {
  if (!_isMoving) StartCoroutine(GoInside(true));
}

void MiboTownStore::OnGoOutsideStore() {
  if (!_isMoving) StartCoroutine(GoOutside());
}

// Takes the player on the current target first, and the client's own when there is no target or it
// carries no Player.
Player* MiboTownStore::EnteringPlayer() const {
  if (Engine::GameObject* entered = target())
    if (auto* player = entered->GetComponent<Player>()) return player;
  Client* client = Client::GetInstance();
  return client ? client->Player() : nullptr;
}

void MiboTownStore::SetPlayerInputActive(bool active) {
  Client* client = Client::GetInstance();
  if (!client) return;
  // Switched off, not disabled: the current interaction must finish and hide its buttons.
  if (Player* player = client->Player(); player && player->interactionModule) {
    if (active) {
      player->interactionModule->ActivateModule();
    } else {
      player->interactionModule->DeactivateModule();
    }
  }
  if (active) {
    Client::ActivateJoystick();
  } else {
    Client::StopJoystick();
  }
}

Engine::Routine MiboTownStore::GoInside(bool ignoreFade) {
  _isMoving = true;
  SetPlayerInputActive(false);
  Engine::Transform* spawn = _indoorSpawnPoint.get();
  if (!ignoreFade) {
    FadeOut();
    co_await Engine::WaitForSeconds(WAIT_FOR_TRANSITION);
  }
  // _indoor is emptied at the end of the routine, so a later entry builds a new one. The indoor's
  // spawn point replaces _indoorSpawnPoint, which serves a store that has no indoor.
  if (!_indoor) _indoor = CreateIndoor();
  if (_indoor) spawn = _indoor->SpawnPoint();
  if (_indoorBlueprint) {
    const std::string code = Utility::GetSpaceCodeBySpaceName(_indoorBlueprint->name());
    if (code != "-1") Network::NetworkManager::Instance()->CreateUserSpaceUsage(code);
  }
  OnGoInsideStartEvent.Invoke();
  DeactivateAllCanvases();
  if (Player* player = EnteringPlayer()) {
    const Client* client = Client::GetInstance();
    const CameraController* camera = client ? client->CameraController() : nullptr;
    const auto state = _shouldMaintainCameraState && camera ? camera->CurrentCameraState() : _enterCameraState;
    player->OnEnterStore(spawn, state);
    ReplaceIndoorPet(*player);
  }
  // Comes after DeactivateAllCanvases, so that the player's controls are up even where the other
  // canvases stay down: in a store without a blueprint or with the one named kCanvaslessIndoor.
  if (MiboTown* town = MiboTown::Instance()) town->ActivatePlayerControlCanvas();
  ShowCoinDisplay();
  if (TownInteractionBtnGroup* row = TownInteractionBtnGroup::Instance()) row->HideAllButtons();
  if (_indoorBlueprint && _indoorBlueprint->name() != kCanvaslessIndoor) ActivateAllCanvases();
  if (!ignoreFade) {
    FadeIn();
    co_await Engine::WaitForSeconds(WAIT_FOR_TRANSITION);
  }
  ResetJoystick();
  OnGoInsideDoneEvent.Invoke();
  if (_indoor) _indoor->EnterDoneEvent();
  _indoor = nullptr;
  SetPlayerInputActive(true);
  // Recorded after the last wait, so a store the player is still entering does not yet count as
  // entered.
  _currentEnteredStore = this;
  _currentEnteredStoreID = _id;
  _isMoving = false;
}

// A store closed to pets destroys the active pet and puts the pet UI away, the latter even when no
// pet is out. Elsewhere the pet's transform is set anew, as the player has just been moved.
void MiboTownStore::ReplaceIndoorPet(Player& player) {
  if (!_petEnterable) {
    if (player.IsPetActivate() && player.pet) Engine::Destroy(player.pet->gameObject());
    if (Client* client = Client::GetInstance(); client && client->PetUI()) {
      client->PetUI()->DeactiveButton(true);
      client->PetUI()->gameObject()->SetActive(false);
    }
  } else if (player.IsPetActivate() && player.pet) {
    player.pet->InitPetTransform();
  }
}

// Hangs the indoor under _indoorTransform, so it stands at the slot Init worked out. Gives null
// without a blueprint or when the template has no MiboTownIndoor.
MiboTownIndoor* MiboTownStore::CreateIndoor() {
  if (!_indoorBlueprint) return nullptr;
  Engine::GameObject* made = Engine::Instantiate(_indoorBlueprint.get(), _indoorTransform.get(), false);
  auto* indoor = made ? made->GetComponent<MiboTownIndoor>() : nullptr;
  _indoorScript = indoor;
  if (!indoor) return nullptr;
  indoor->SetMiboTownStore(this);
  indoor->SetMiboTownCanvas(_townCanvas.get());
  return indoor;
}

void MiboTownStore::StopStoreMusic() {
  if (!_soundObject || !_restoreOnOutSide) return;
  // Must run before the fields are cleared: the coroutine takes _soundObject by value and keeps
  // its own copy over the wait. Once they are cleared, a second call does nothing.
  RestoreBGM();
  _soundObject = nullptr;
  _restoreOnOutSide = false;
}

Engine::Routine MiboTownStore::GoOutside() {
  _isMoving = true;
  StopStoreMusic();
  SetPlayerInputActive(false);
  OnGoOutsideStartEvent.Invoke();
  DeactivateAllCanvases();
  FadeOut();
  co_await Engine::WaitForSeconds(WAIT_FOR_TRANSITION);
  Player* player = EnteringPlayer();
  if (player) player->OnExitStore(_outdoorSpawnPoint.get());
  ActivateAllCanvases();
  FadeIn();
  if (TownInteractionBtnGroup* row = TownInteractionBtnGroup::Instance()) row->ShowTownEditBtn();
  if (_destroyOnOutStore && _indoorTransform && _indoorTransform->childCount() > 0)
    Engine::Destroy(_indoorTransform->GetChild(0)->gameObject());
  if (player) ReturnPet(*player);
  co_await Engine::WaitForSeconds(WAIT_FOR_TRANSITION);
  ResetJoystick();
  CreateUsageCurrentSpaceTown();
  OnGoOutsideDoneEvent.Invoke();
  SetPlayerInputActive(true);
  _currentEnteredStore = nullptr;
  _currentEnteredStoreID.reset();
  _isMoving = false;
}

// Nothing comes back without a pet record or when its pet is set inactive. A pet still out is just
// put in place; one destroyed on entry is loaded again unawaited, so the exit may finish before it
// appears.
void MiboTownStore::ReturnPet(Player& player) {
  const std::optional<PetData>& pet = PetManager::Instance()->PetRecord();
  if (!pet || !pet->petActivate) return;
  if (player.IsPetActivate() && player.pet) {
    player.pet->InitPetTransform();
  } else {
    player.LoadPet().Forget();
  }
  if (Client* client = Client::GetInstance(); client && client->PetUI()) {
    client->PetUI()->gameObject()->SetActive(true);
    client->PetUI()->ActiveButton(true);
  }
}

// Takes the player out at once, with no fade, events or input switching, and passes no outdoor
// spawn point.
void MiboTownStore::GoToOutSideByForce(bool shouldDestroyIndoor) {
  StopStoreMusic();
  if (Player* player = EnteringPlayer()) player->OnExitStore(nullptr);
  if (shouldDestroyIndoor && _indoorTransform && _indoorTransform->childCount() > 0)
    Engine::Destroy(_indoorTransform->GetChild(0)->gameObject());
  _currentEnteredStore = nullptr;
  _currentEnteredStoreID.reset();
}

void MiboTownStore::ChangeBGM(const std::string& soundPath, float volume, bool restoreOnOutSide) {
  SoundManager* sound = SoundManager::Instance();
  // The current music has to be noted before PlayBGM replaces it, or RestoreBGM would have nothing
  // to go back to.
  _oldBGM = sound->GetBGMInfo();
  _soundObject = sound->PlayBGM(soundPath, SoundGroupKeys::BGM, volume, true, 3, 0, true);
  _restoreOnOutSide = restoreOnOutSide;
}

void MiboTownStore::RestoreBGM() { StartCoroutine(RestoreBGMRoutine(_soundObject)); }

Engine::Routine MiboTownStore::RestoreBGMRoutine(Engine::Ref<SoundObject> storeMusic) {
  SoundManager* sound = SoundManager::Instance();
  sound->StopBGM(storeMusic.get(), 2);
  // Matches the 2 given to StopBGM, so the noted music starts after that time has passed.
  co_await Engine::WaitForSeconds(2);
  SoundManager::Instance()->PlayBGM(_oldBGM, true, 3, 0, true);
}

// The town is recognised by its instance, the downtown by its scene name; elsewhere no usage is
// reported.
void MiboTownStore::CreateUsageCurrentSpaceTown() {
  if (!MiboTown::IsNull()) {
    Network::NetworkManager::Instance()->CreateUserSpaceUsage(std::string(Network::SpaceCode::MiboTown));
  } else if (Engine::SceneManager::GetActiveScene().name() == kDownTownScene) {
    Network::NetworkManager::Instance()->CreateUserSpaceUsage(kDownTownUsage);
  }
}

void MiboTownStore::ActivateAllCanvases() {
  if (MiboTown* town = MiboTown::Instance()) town->ActivateAllCanvases();
}

void MiboTownStore::DeactivateAllCanvases() {
  if (MiboTown* town = MiboTown::Instance()) town->DeactivateAllCanvases();
}

}  // namespace Plimora
