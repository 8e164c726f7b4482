// SessionStudioMiboMIRTTandemController: one player's part of the Tandem studio, spawned by that
// player: the team it plays for, and the character it plays once the master client has handed one
// out. Only its owner writes it. The master announces each handed-out character with
// Rpc_SharedTandemCharacter, a call bound to no object that every client runs; a call from anyone
// but the master is dropped. Owned by its networked GameObject; main thread only.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/realtime/NetworkBehaviour.h"
#include "engine/realtime/NetworkString.h"
#include "engine/realtime/RpcMethod.h"
#include "engine/realtime/StaticRpc.h"

namespace Plimora {

class Tandem;

class SessionStudioMiboMIRTTandemController : public Engine::NetworkBehaviour {
 public:
  using Text16 = Engine::NetworkString<Engine::_16>;

  Engine::Networked<Text16> TeamName{this, "TeamName", {}, &SessionStudioMiboMIRTTandemController::OnTeamNameChanged};
  Engine::Networked<Text16> PlayerName{this, "PlayerName"};
  Engine::Networked<std::int32_t> TandemCharacterIndex{this, "TandemCharacterIndex", -1};

  SessionStudioMiboMIRTTandemController() = default;
  // A copy finds its studio when it is spawned.
  SessionStudioMiboMIRTTandemController(const SessionStudioMiboMIRTTandemController& other)
      : Engine::NetworkBehaviour(other) {}

  // Sent to every client of the session and run on each, the sender at once.
  static void Rpc_SharedTandemCharacter(Engine::NetworkRunner& runner, Engine::PlayerRef player,
                                        std::int32_t tandemCharacterIndex);

  void Spawned() override;
  void Render() override;
  void OnTeamNameChanged(const Text16& previous);

  Tandem* GetTandem() const { return tandem.get(); }

 private:
  static void OnSharedTandemCharacter(Engine::NetworkRunner& runner, const Engine::PlayerRef& player,
                                      const std::int32_t& tandemCharacterIndex, Engine::RpcInfo info);
  Tandem* FindTandem();

  static Engine::StaticRpc<Engine::PlayerRef, std::int32_t> sharedTandemCharacterRpc;

  Engine::Ref<Tandem> tandem;
};

}  // namespace Plimora
