// CheckPoint: a trigger volume of the race course; the local player entering it makes the point its
// check point, where a dead zone puts it back. Owned by its GameObject with its trigger; main thread
// only.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/Client.h"
#include "plimora/world/TriggerArea.h"

namespace Plimora {

class CheckPoint : public TriggerArea {
 public:
  // Set in the scene: where the player comes back.
  Engine::Ref<Engine::Transform> _checkPointTransform;

  CheckPoint() = default;
  CheckPoint(const CheckPoint& other) : TriggerArea(other), _checkPointTransform(other._checkPointTransform) {}

  void Awake() override {
    _handle = OnTriggerEnterEvent.Add([this] { OnUpdateCheckPoint(); });
  }
  void OnDestroy() override { OnTriggerEnterEvent.Remove(_handle); }

  void OnUpdateCheckPoint() {
    Engine::Transform* at = _checkPointTransform ? _checkPointTransform.get() : transform();
    if (PlayerController* controller = LocalController()) controller->OnSetCheckPoint(at->position());
  }

  static PlayerController* LocalController() {
    Client* client = Client::GetInstance();
    Player* player = client ? client->Player() : nullptr;
    return player ? player->playerController.get() : nullptr;
  }

 private:
  Engine::EventHandle _handle = 0;
};

}  // namespace Plimora
