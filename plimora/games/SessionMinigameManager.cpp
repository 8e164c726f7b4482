/*
 * Adds a race player to the list by comparing pointers, so a null or already held player changes
 * nothing.
 */
#include "plimora/games/SessionMinigameManager.h"

#include <algorithm>

namespace Plimora {

void SessionMinigameManager::AddPlayerController(SessionMinigamePlayerController* player) {
  if (!player) return;
  if (std::none_of(_players.begin(), _players.end(), [player](const auto& held) { return held.get() == player; }))
    _players.emplace_back(player);
}

}  // namespace Plimora
