/*
 * Answers two questions for networked objects: which user a player is, and whether a runner is the
 * app's own. The number verified by the server comes first, the signed-in account second; the
 * app's player is handed out only after the runner check.
 */
#include "plimora/session/SessionLocalUser.h"

#include "engine/realtime/NetworkRunner.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

std::optional<std::int32_t> SessionVerifiedUserSeqNo(const Engine::NetworkRunner* runner, Engine::PlayerRef player) {
  // Checked before the lookup, so a missing runner or an empty player reference gives no number.
  if (!runner || !player.IsRealPlayer()) return std::nullopt;
  return runner->GetPlayerUserId(player);
}

std::int32_t SessionLocalUserSeqNo(const Engine::NetworkRunner* runner) {
  if (std::optional<std::int32_t> verified = runner ? SessionVerifiedUserSeqNo(runner, runner->LocalPlayer())
                                                     : std::nullopt)
    return *verified;
  return Network::NetworkManager::Instance()->UserSeqNoToInt();
}

bool IsAppSessionRunner(const Engine::NetworkRunner* runner) {
  SessionManager* sessions = SessionManager::GetInstance();
  // Compared by address. SRunner() builds a runner if none exists yet, so the runner and manager
  // tests come first and a null argument creates nothing.
  return runner && sessions && sessions->SRunner()->GetComponent<Engine::NetworkRunner>() == runner;
}

Player* SessionLocalPlayer(const Engine::NetworkRunner* runner) {
  Client* client = Client::GetInstance();
  return client && IsAppSessionRunner(runner) ? client->Player() : nullptr;
}

}  // namespace Plimora
