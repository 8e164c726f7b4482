// MiboTownStore: a building of the town the player walks into without a scene change: the door's
// trigger volume and an indoor part placed at the store's own slot far below the town. Entering
// fades out, moves the player inside with the chosen camera, swaps the overlay canvases, handles the
// pet and reports the space's usage; leaving does the reverse at the outdoor spawn point. An entry or
// exit asked for while one runs is ignored. Owned by its GameObject; main thread only.
//
//   store->OnTriggerEnterEvent.Add([store] { store->OnGoInsideStore(); });
#pragma once

#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/core/SoundManager.h"
#include "plimora/world/MiboTownStoreID.h"
#include "plimora/world/TownIndoors.h"
#include "plimora/world/TriggerArea.h"

namespace Plimora {

class MiboTownIndoor;
class Player;

class MiboTownStore : public TriggerArea {
 public:
  static constexpr float WAIT_FOR_TRANSITION = 1.0f;
  // The indoor template that keeps the town canvases hidden inside, like a store without one.
  static constexpr const char* kCanvaslessIndoor = "RozezoDaviDuva";
  static inline const int IN = Engine::Animator::StringToHash("In");
  static inline const int OUT = Engine::Animator::StringToHash("Out");

  // Set in the scene; each reference may be absent.
  bool _shouldMaintainCameraState = false;
  CameraController::CameraState _enterCameraState = CameraController::CameraState::FirstPerson;
  Engine::Ref<Engine::Transform> _outdoorSpawnPoint;
  Engine::Ref<Engine::Transform> _indoorSpawnPoint;
  Engine::Ref<Engine::GameObject> _indoorBlueprint;
  Engine::Ref<Engine::Transform> _indoorTransform;
  Engine::Ref<Engine::RectTransform> _townCanvas;
  TownIndoors _indoorType = TownIndoors::Unknown;
  bool _petEnterable = false;
  Engine::Ref<Engine::Collider> enterTriggerCollider;
  Engine::Ref<Engine::GameObject> enterTriggerArrowObject;
  bool _restoreOnOutSide = true;
  bool _destroyOnOutStore = true;

  Engine::Event<> OnGoInsideStartEvent, OnGoInsideDoneEvent, OnGoOutsideStartEvent, OnGoOutsideDoneEvent;

  MiboTownStore() = default;
  MiboTownStore(const MiboTownStore& other) = default;

  // The store the player is inside and its id (kept across scene loads), or none.
  static MiboTownStore* CurrentEnteredStore() { return _currentEnteredStore.get(); }
  static const std::optional<MiboTownStoreID>& CurrentEnteredStoreID() { return _currentEnteredStoreID; }

  const MiboTownStoreID& ID() const { return _id; }
  void SetID(const MiboTownStoreID& id) { _id = id; }
  Engine::Transform* outdoorSpawnPoint() const { return _outdoorSpawnPoint.get(); }
  Engine::Transform* indoorSpawnPoint() const { return _indoorSpawnPoint.get(); }
  void SetIndoorSpawnPoint(Engine::Transform* point) { _indoorSpawnPoint = point; }
  MiboTownIndoor* indoorScript() const;
  // An entry or exit routine runs.
  bool IsMoving() const { return _isMoving; }

  virtual void Init();
  void SetEnterable(bool open);
  virtual void OnGoInsideStore();
  void OnGoInsideStoreImmediate();
  virtual void OnGoOutsideStore();
  // Out at once, without fades and without moving the player (before a session moves elsewhere).
  void GoToOutSideByForce(bool shouldDestroyIndoor);
  MiboTownIndoor* CreateIndoor();
  void ChangeBGM(const std::string& soundPath, float volume, bool restoreOnOutSide);
  void RestoreBGM();
  static void CreateUsageCurrentSpaceTown();
  static void ActivateAllCanvases();
  static void DeactivateAllCanvases();

  void Awake() override { Init(); }
  void Start() override { OnStart(); }

 protected:
  virtual void OnStart();

 private:
  Engine::Routine GoInside(bool ignoreFade);
  Engine::Routine GoOutside();
  Engine::Routine RestoreBGMRoutine(Engine::Ref<SoundObject> storeMusic);
  Player* EnteringPlayer() const;
  void StopStoreMusic();
  void ReplaceIndoorPet(Player& player);
  void ReturnPet(Player& player);
  static void SetPlayerInputActive(bool active);

  static inline Engine::Ref<MiboTownStore> _currentEnteredStore;
  static inline std::optional<MiboTownStoreID> _currentEnteredStoreID;
  MiboTownStoreID _id;
  Engine::Ref<MiboTownIndoor> _indoor;
  Engine::Ref<MiboTownIndoor> _indoorScript;
  BGMInfo _oldBGM;
  Engine::Ref<SoundObject> _soundObject;
  bool _isMoving = false;
};

}  // namespace Plimora
