// PetMinigame: hide-and-seek with the pet in the cafe: the avatar covers its eyes while the pet runs
// off and hides at a random spot below the cafe's hiding root, then the user has the timer's time to
// walk up to it. Finding it completes the reward mission; either end shows its result, fades back
// outside and reports the town's space usage. Its own random generator picks the spot, so the game
// leaves every other draw of the app alone. Owned by its GameObject in the town scene; main thread.
//
//   minigame->OnEnterMinigame();   // after the cafe's talk, or from the pet HUD's game button
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace Plimora {

namespace UI {
class NotificationPanel;
}
class Beanhall;
class MissionInteraction;
class Pet;
class Player;
class PlayerController;
class Timer;

class PetMinigame : public Engine::Behaviour {
 public:
  static constexpr double WAIT_FOR_TRANSITION = 1.0;
  static constexpr double FINISH_DELAY = 3.0;
  static constexpr double kCountdownStep = 1.2;
  static constexpr const char* kCafeSpaceCode = "2110";
  static constexpr const char* kStartToast = "다섯 셀 동안 숨어! 시작하면 내가 찾으러 갈게!";
  static constexpr const char* kSearchToast =
      "(1일 1회) 제한 시간 50초 이내 펫을 찾으면 500 W코인을 획득할 수 있어요!";
  static constexpr const char* kBottomToastBlueprint = "Blueprints/UI/BottomToastMessageUI";

  // Set in the scene.
  Engine::Ref<Beanhall> _store;
  Engine::Ref<UI::NotificationPanel> _goImage;
  Engine::Ref<Engine::Transform> _countdownUIRoot;
  Engine::Ref<Engine::GameObject> _failPanel;
  Engine::Ref<Engine::GameObject> _succeedBasicPanel;
  Engine::Ref<Timer> _timer;
  Engine::Ref<MissionInteraction> missionInteraction;

  PetMinigame() = default;
  PetMinigame(const PetMinigame& other);

  void Start() override;

  bool IsPlaying() const { return _isPlaying; }
  bool IsSuccess() const { return _isSuccess; }
  Engine::GameObject* ResultPanel() const { return _resultPanel.get(); }
  const std::vector<Engine::Ref<Engine::Transform>>& HidingPoints() const { return _petHidingPoints; }
  // The spot of the last game, or null.
  Engine::Transform* HidingPoint() const { return _hidingPoint.get(); }

  // Keeps the hiding root, takes the player's pet and collects and hides the spots.
  void Init(Engine::Transform* root);
  void OnEnterMinigame();
  void StartMinigame();
  void OnSucceeded();
  void OnFailed();
  void FinishMinigame();
  void ExitMinigame();
  // Shows one spot drawn at random and gives it back; null without spots.
  Engine::Transform* GetRandomPointToHide();
  void SeedHidingSpots(std::uint32_t seed) { _random.seed(seed); }

 private:
  Engine::Routine ReadyRoutine();
  Engine::Routine FinishRoutine();
  void ShowToast(const char* text, float seconds);
  void SetHidingPointsActive(bool active);
  Player* LocalPlayer() const;
  Pet* PlayerPet() const;

  std::vector<Engine::Ref<UI::NotificationPanel>> _countdownUI;
  Engine::Ref<Engine::GameObject> _resultPanel;
  Engine::Ref<Engine::Transform> _playerPositionRoot;
  Engine::Ref<Engine::Transform> _petPositionRoot;
  std::vector<Engine::Ref<Engine::Transform>> _petHidingPoints;
  Engine::Ref<Engine::Transform> _hidingPoint;
  Engine::Ref<Pet> _pet;
  Engine::Coroutine _minigameRoutine;
  std::mt19937 _random{std::random_device{}()};
  bool _isSuccess = false;
  bool _isPlaying = false;
  bool _isFinishing = false;
  bool _eventsBound = false;
};

}  // namespace Plimora
