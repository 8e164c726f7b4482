/*
 * Runs the pet's hide-and-seek from start to clean-up. OnEnterMinigame prepares the store and
 * starts ReadyRoutine, which counts down, moves player and pet behind a fade and hands over to
 * StartMinigame. The search ends through the timer (OnFailed) or the player's find event
 * (OnSucceeded); both go through FinishMinigame to FinishRoutine and ExitMinigame. _isPlaying and
 * _isFinishing keep a second start or a second ending out. Init must have gathered the hiding
 * points and bound those two events beforehand.
 */
#include "plimora/companions/PetMinigame.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Wait.h"
#include "plimora/avatar/JoystickController.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/companions/Beanhall.h"
#include "plimora/companions/Pet.h"
#include "plimora/companions/PetUI.h"
#include "plimora/core/Client.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/games/Timer.h"
#include "plimora/ui/FadeInFadeOutPanel.h"
#include "plimora/ui/NotificationPanel.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/TopToastMessageUI.h"
#include "plimora/world/MiboTown.h"
#include "plimora/world/TownInteractionBtnGroup.h"

namespace Plimora {
namespace {

void HideAndSeekFade(bool out) {
  auto* fade = UI::PlimoraUIManager::Instance().RequestGetUI<UI::FadeInFadeOutPanel>(true);
  if (!fade) return;
  out ? fade->FadeOut({}) : fade->FadeIn({});
}

void SetTownButtonsShown(bool shown) {
  if (TownInteractionBtnGroup* group = TownInteractionBtnGroup::Instance()) group->gameObject()->SetActive(shown);
}

void SetTownCanvasesShown(bool shown) {
  MiboTown* town = MiboTown::Instance();
  if (!town) return;
  shown ? town->ActivateAllCanvases() : town->DeactivateAllCanvases();
}

PetUI* MinigamePetHud() {
  Client* client = Client::GetInstance();
  return client ? client->PetUI() : nullptr;
}

}  // namespace

// Copies only the references to the store, panels, timer and mission. The pet, hiding points and
// flags start afresh: with a copied _eventsBound, Init on the copy would skip binding its own
// events.
PetMinigame::PetMinigame(const PetMinigame& other)
    : Engine::Behaviour(other),
      _store(other._store),
      _goImage(other._goImage),
      _countdownUIRoot(other._countdownUIRoot),
      _failPanel(other._failPanel),
      _succeedBasicPanel(other._succeedBasicPanel),
      _timer(other._timer),
      missionInteraction(other.missionInteraction) {}

void PetMinigame::Start() {
  if (!missionInteraction) missionInteraction = GetComponent<MissionInteraction>();
  // Emptied first so that a repeated call does not list the pictures twice; they are gathered in
  // child order, which is the order of the countdown.
  _countdownUI.clear();
  if (_countdownUIRoot)
    for (int i = 0; i < _countdownUIRoot->childCount(); ++i)
      for (UI::NotificationPanel* panel :
           _countdownUIRoot->GetChild(i)->gameObject()->GetComponentsInChildren<UI::NotificationPanel>(true))
        _countdownUI.emplace_back(panel);
}

Player* PetMinigame::LocalPlayer() const {
  Client* client = Client::GetInstance();
  return client ? client->Player() : nullptr;
}

Pet* PetMinigame::PlayerPet() const {
  Player* player = LocalPlayer();
  return player ? player->pet.get() : nullptr;
}

// May be called again with another root: the pet and the points are replaced, while the events
// stay bound from the first call.
void PetMinigame::Init(Engine::Transform* root) {
  _petPositionRoot = root;
  _pet = PlayerPet();
  _petHidingPoints.clear();
  if (root)
    for (int i = 0; i < root->childCount(); ++i)
      for (Engine::Transform* point : root->GetChild(i)->gameObject()->GetComponentsInChildren<Engine::Transform>(true))
        if (point != root->GetChild(i)) _petHidingPoints.emplace_back(point);
  SetHidingPointsActive(false);
  // A second subscription would call the handlers twice for one event.
  if (_eventsBound) return;
  _eventsBound = true;
  // The handlers hold a Ref rather than a bare this, so an event arriving after this object is
  // destroyed does nothing.
  const Engine::Ref<PetMinigame> self(this);
  if (_timer) _timer->OnFinished.Add([self] {
      if (self) self->OnFailed();
    });
  Player* player = LocalPlayer();
  if (player && player->playerController) player->playerController->OnFindPetEvent.Add([self] {
      if (self) self->OnSucceeded();
    });
}

void PetMinigame::SetHidingPointsActive(bool active) {
  for (const Engine::Ref<Engine::Transform>& point : _petHidingPoints)
    if (point) point->gameObject()->SetActive(active);
}

void PetMinigame::ShowToast(const char* text, float seconds) {
  const auto* blueprint = Engine::Resources::Load<UI::TopToastMessageUI>(kBottomToastBlueprint);
  if (blueprint) Engine::Instantiate(blueprint, transform())->Init(transform(), text, seconds, true, false);
}

void PetMinigame::OnEnterMinigame() {
  if (_isPlaying) return;
  Engine::Debug::Trace("숨바꼭질 시작");
  // Cleared here because ExitMinigame leaves it set after a won game; otherwise a later loss would
  // count as a success.
  _isSuccess = false;
  _isPlaying = true;
  _isFinishing = false;
  Network::NetworkManager::Instance()->CreateUserSpaceUsage(kCafeSpaceCode);
  if (_store) {
    _store->OnCloseStartPopup();
    _store->CreateIndoorBlueprint();
    _store->InitPetMinigame();
  }
  SetTownButtonsShown(false);
  ShowToast(kStartToast, 6);
  // Read only after the store has created its indoor part above; ReadyRoutine moves the player
  // there.
  _playerPositionRoot = _store ? _store->indoorSpawnPoint() : nullptr;
  _minigameRoutine = StartCoroutine(ReadyRoutine());
}

Engine::Routine PetMinigame::ReadyRoutine() {
  SetTownCanvasesShown(false);
  Player* player = LocalPlayer();
  PlayerController* controller = player ? player->playerController.get() : nullptr;
  if (controller) controller->CoverEyes();
  // The player may have had no pet yet when Init ran, so it is looked up once more.
  if (!_pet) _pet = PlayerPet();
  if (_pet && _store) _pet->MoveToDestination(_store->transform()->position());
  for (const Engine::Ref<UI::NotificationPanel>& picture : _countdownUI) {
    // An empty entry is skipped without its wait, so the countdown lasts kCountdownStep times the
    // number of pictures present.
    if (!picture) continue;
    picture->gameObject()->SetActive(true);
    picture->OpenWindow();
    co_await Engine::WaitForSeconds(kCountdownStep);
  }
  HideAndSeekFade(true);
  // Player and pet are moved only after this wait, once the fade has had its time, so the jump and
  // the hiding place are not seen.
  co_await Engine::WaitForSeconds(WAIT_FOR_TRANSITION);
  if (controller && _playerPositionRoot) controller->ReadyMinigame(*_playerPositionRoot);
  // Choosing the spot also activates it, so this happens before the pet is sent there.
  if (Engine::Transform* spot = GetRandomPointToHide(); spot && _pet) _pet->Hide(*spot);
  HideAndSeekFade(false);
  co_await Engine::WaitForSeconds(WAIT_FOR_TRANSITION);
  StartMinigame();
}

Engine::Transform* PetMinigame::GetRandomPointToHide() {
  // Must come before the range below: with no points, size() - 1 would wrap round to a huge
  // number.
  if (_petHidingPoints.empty()) return nullptr;
  // Both bounds are included, so five points give an index from 0 to 4.
  std::uniform_int_distribution<std::size_t> pick(0, _petHidingPoints.size() - 1);
  _hidingPoint = _petHidingPoints[pick(_random)];
  if (_hidingPoint) _hidingPoint->gameObject()->SetActive(true);
  return _hidingPoint.get();
}

void PetMinigame::StartMinigame() {
  Client* client = Client::GetInstance();
  if (client && client->PlayerControlUI()) client->PlayerControlUI()->gameObject()->SetActive(true);
  if (_goImage) {
    _goImage->gameObject()->SetActive(true);
    _goImage->OpenWindow();
  }
  ShowToast(kSearchToast, 3);
  Player* player = LocalPlayer();
  // Ends the CoverEyes of ReadyRoutine.
  if (player && player->playerController) player->playerController->OpenEyes();
  // Started last, after the countdown and both fades, so they take nothing from the search time.
  if (_timer) _timer->StartTimer();
}

void PetMinigame::OnSucceeded() {
  // The find event also fires outside a search; a game ends only once.
  if (!_isPlaying || _isFinishing) return;
  // Remembered so that FinishRoutine can hide whichever panel was shown, without knowing how the
  // game ended.
  _resultPanel = _succeedBasicPanel;
  if (_resultPanel) _resultPanel->SetActive(true);
  Client* client = Client::GetInstance();
  if (JoystickController* joystick = client ? client->Joystick() : nullptr) joystick->OnResetHandle();
  if (_pet) _pet->OnFound();
  FinishMinigame();
  // Setting this after FinishMinigame is early enough: ExitMinigame reads it only once the waits
  // of FinishRoutine are over.
  _isSuccess = true;
}

void PetMinigame::OnFailed() {
  // When the pet was found first, _isFinishing is already set and a late timer event changes
  // nothing.
  if (!_isPlaying || _isFinishing) return;
  _resultPanel = _failPanel;
  if (_resultPanel) _resultPanel->SetActive(true);
  FinishMinigame();
}

void PetMinigame::FinishMinigame() {
  // Set before anything else, so a timer or find event from here on is turned away while the
  // result is still showing.
  _isFinishing = true;
  if (_timer) _timer->StopTimer();
  _minigameRoutine = StartCoroutine(FinishRoutine());
}

Engine::Routine PetMinigame::FinishRoutine() {
  // Leaves the result panel on screen for a while before the fade begins.
  co_await Engine::WaitForSeconds(FINISH_DELAY);
  if (_resultPanel) _resultPanel->SetActive(false);
  if (_timer) _timer->DeactivateTimerUI();
  HideAndSeekFade(true);
  co_await Engine::WaitForSeconds(WAIT_FOR_TRANSITION);
  // Looked up after the waits rather than before them, so a player who has gone in the meantime is
  // simply skipped.
  Player* player = LocalPlayer();
  if (player && player->playerController && _store && _store->outdoorSpawnPoint())
    player->playerController->MovePosition(*_store->outdoorSpawnPoint(), true);
  if (_pet) _pet->FinishMinigame();
  // Deactivates the whole list, including the point GetRandomPointToHide switched on, so the next
  // game starts with none active.
  SetHidingPointsActive(false);
  SetTownCanvasesShown(true);
  co_await Engine::WaitForSeconds(0.5);
  HideAndSeekFade(false);
  SetTownButtonsShown(true);
  ExitMinigame();
}

void PetMinigame::ExitMinigame() {
  Player* player = LocalPlayer();
  if (player && player->playerController) player->playerController->ExitMinigame();
  // Only a won game reports to the mission; a loss goes through the same clean-up without it.
  if (_isSuccess && missionInteraction) missionInteraction->RequestMissionState();
  // FinishRoutine has already moved the player to the outdoor spawn point, so nobody is left
  // standing in the indoor part.
  if (_store) _store->DestroyMinigameIndoor();
  if (PetUI* hud = MinigamePetHud()) hud->SetDisableMinigameButton();
  if (MiboTown* town = MiboTown::Instance()) town->CreateUsageSpace();
  // Cleared at the very end, so OnEnterMinigame refuses a new game until the old one is cleaned
  // up.
  _isPlaying = false;
  _isFinishing = false;
}

}  // namespace Plimora
