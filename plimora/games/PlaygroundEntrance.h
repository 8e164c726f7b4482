// PlaygroundEntrance: the trigger volume of a playground entrance: the player walking in or out of it
// reaches the entrance it serves, whatever its kind. Owned by its GameObject, beside its trigger
// collider; main thread only.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "plimora/games/PlaygroundType.h"
#include "plimora/world/TriggerArea.h"

namespace Plimora {

class PlaygroundEntrance : public TriggerArea {
 public:
  // Set in the scene.
  Engine::Ref<PlaygroundType> _gameType;

  PlaygroundEntrance() = default;
  PlaygroundEntrance(const PlaygroundEntrance& other) : TriggerArea(other), _gameType(other._gameType) {}

  void Awake() override {
    _enterHandle = OnTriggerEnterEvent.Add([this] {
      if (_gameType) _gameType->OnTriggerEnterEvent();
    });
    _exitHandle = OnTriggerExitEvent.Add([this] {
      if (_gameType) _gameType->OnTriggerExitEvent();
    });
  }
  void OnDestroy() override {
    OnTriggerEnterEvent.Remove(_enterHandle);
    OnTriggerExitEvent.Remove(_exitHandle);
  }

 private:
  Engine::EventHandle _enterHandle{};
  Engine::EventHandle _exitHandle{};
};

}  // namespace Plimora
