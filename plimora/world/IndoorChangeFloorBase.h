// IndoorChangeFloorBase: moves the player between the two floors of an indoor place behind the UI
// manager's fade, with the town's canvases hidden meanwhile; subclasses hear which floor is entered.
// A move takes about 2 s. Owned by its GameObject; main thread only.
//
//   changer->OnMoveFinishedFloorEvent.Add([] { ... });
//   changer->MoveToSecondFloor();
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace Plimora {

class Player;

class IndoorChangeFloorBase : public Engine::Behaviour {
 public:
  static constexpr float WAIT_FOR_TRANSITION = 1.0f;

  // Set in the scene.
  Engine::Ref<Engine::Transform> _firstFloorSpawn;
  Engine::Ref<Engine::Transform> _secondFloorSpawn;

  Engine::Event<> OnMoveToFirstFloorEvent;
  Engine::Event<> OnMoveToSecondFloorEvent;
  Engine::Event<> OnMoveFinishedFloorEvent;

  IndoorChangeFloorBase() = default;
  IndoorChangeFloorBase(const IndoorChangeFloorBase& other) = default;

  void SetFirstFloorSpawn(Engine::Transform* spawn) { _firstFloorSpawn = spawn; }
  void SetSecondFloorSpawn(Engine::Transform* spawn) { _secondFloorSpawn = spawn; }
  void MoveToFirstFloor();
  void MoveToSecondFloor();
  void FadeOut();
  void FadeIn();

  void Awake() override;

 protected:
  virtual void OnMoveToFirstFloor() {}
  virtual void OnMoveToSecondFloor() {}

 private:
  Engine::Routine MoveToFloor(bool toFirst);

  Engine::Ref<Player> _player;
};

}  // namespace Plimora
