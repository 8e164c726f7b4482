// MinigameEntrance: a town entrance of a realtime minigame: walking in ends the running session and
// then opens the game's room lobby for the town, with the pose the player comes back to; walking out
// takes the lobby away, or cancels it while it still waits for the session to end. Inactive in an
// education town. LetsRun and TugofWar name their lobby. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "plimora/games/PlaygroundType.h"

namespace Plimora {

class SpawnSetting;

class MinigameEntrance : public PlaygroundType {
 public:
  // Set in the scene: where the player is put back after the game.
  Engine::Ref<SpawnSetting> _returnSpawnSetting;

  MinigameEntrance() = default;
  MinigameEntrance(const MinigameEntrance& other) : PlaygroundType(other), _returnSpawnSetting(other._returnSpawnSetting) {}

  void Start() override;
  void OnTriggerEnterEvent() override;
  void OnTriggerExitEvent() override;

  bool IsOpening() const { return static_cast<bool>(_enterRoutine); }

 protected:
  virtual const char* LobbyBlueprintPath() const = 0;

 private:
  Engine::Routine OpenLobbyRoutine();
  void CancelOpening();

  Engine::Coroutine _enterRoutine;
};

}  // namespace Plimora
