/*
 * Looks the controller up afresh on each call, from client to player to controller, and gives null
 * where a link is missing.
 */
#include "apps/plimora/WalkingPlayer.h"

#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/Client.h"

namespace Plimora::Headless {

PlayerController* WalkingPlayer() {
  Client* client = Client::GetInstance();
  Player* player = client ? client->Player() : nullptr;
  return player ? player->playerController.get() : nullptr;
}

}  // namespace Plimora::Headless
