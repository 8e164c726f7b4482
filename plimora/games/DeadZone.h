// DeadZone: a trigger volume of the race course; the local player entering it goes back to its
// check point, facing back along the course. Owned by its GameObject with its trigger; main thread
// only.
#pragma once

#include "plimora/games/CheckPoint.h"
#include "plimora/world/TriggerArea.h"

namespace Plimora {

class DeadZone : public TriggerArea {
 public:
  DeadZone() = default;
  DeadZone(const DeadZone& other) : TriggerArea(other) {}

  void Awake() override {
    _handle = OnTriggerEnterEvent.Add([this] { OnMoveToCheckPoint(); });
  }
  void OnDestroy() override { OnTriggerEnterEvent.Remove(_handle); }

  void OnMoveToCheckPoint() {
    if (PlayerController* controller = CheckPoint::LocalController()) controller->OnMoveToCheckPoint();
  }

 private:
  Engine::EventHandle _handle = 0;
};

}  // namespace Plimora
