// SessionLocalUser: who this client is inside a session, as the networked objects need it: the user
// number the realtime server verified for the local player, and the app's own player, which only
// objects of the app's own session runner may touch (a test may run several runners in one process).
// Free functions; main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/realtime/PlayerRef.h"

namespace Engine {
class NetworkRunner;
}

namespace Plimora {

class Player;

// The verified number of a player of the runner's session; none when the server named none.
std::optional<std::int32_t> SessionVerifiedUserSeqNo(const Engine::NetworkRunner* runner, Engine::PlayerRef player);
// The local player's verified number; the signed-in user's while the runner has no verified one.
std::int32_t SessionLocalUserSeqNo(const Engine::NetworkRunner* runner);
// The runner is the session manager's own, not another one of the same process.
bool IsAppSessionRunner(const Engine::NetworkRunner* runner);
// The app's player when the runner is the session manager's own; null for any other runner.
Player* SessionLocalPlayer(const Engine::NetworkRunner* runner);

}  // namespace Plimora
