// SessionMinigameManager: a networked list of race players, without networked properties of its own;
// the race root keeps its own lists, so no race flow makes one. Owned by its networked GameObject;
// main thread only.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/realtime/NetworkBehaviour.h"
#include "plimora/games/SessionMinigamePlayerController.h"

namespace Plimora {

class SessionMinigameManager : public Engine::NetworkBehaviour {
 public:
  using Players = std::vector<Engine::Ref<SessionMinigamePlayerController>>;

  SessionMinigameManager() = default;
  SessionMinigameManager(const SessionMinigameManager& other) : Engine::NetworkBehaviour(other) {}

  // The list becomes the given one.
  void RefreshPlayerControllers(Players players) { _players = std::move(players); }
  // Appended unless the list holds it already.
  void AddPlayerController(SessionMinigamePlayerController* player);
  const Players& PlayerControllers() const { return _players; }

 private:
  Players _players;
};

}  // namespace Plimora
