// SessionSecretLobbyController: the secret lobby session's networked object, without networked state.
// Its only call tells every client in the lobby session that a room changed, so that each fetches the
// room list again; the sender runs it too. The first client alone in the lobby spawns it; it moves to
// the next master client when that client leaves, so a lobby never loses it while anyone stays.
// Owned by its GameObject (the template kTemplate); main thread only.
//
//   if (auto* controller = SessionSecretLobbyController::Instance()) controller->OnRoomChangedRpc();
#pragma once

#include "engine/realtime/NetworkBehaviour.h"
#include "engine/realtime/RpcMethod.h"

namespace Plimora {

class SessionSecretLobbyController : public Engine::NetworkBehaviour {
 public:
  static constexpr const char* kTemplate = "Essentials/Blueprints/SessionSecretLobbyController";

  Engine::RpcMethod<SessionSecretLobbyController> OnRoomChangedRpc{
      this, Engine::RpcSources::All, Engine::RpcTargets::All, &SessionSecretLobbyController::OnRoomChanged};

  SessionSecretLobbyController() = default;
  SessionSecretLobbyController(const SessionSecretLobbyController& other) = default;

  // The copy on the app's own session runner; null while there is none.
  static SessionSecretLobbyController* Instance();

  void Spawned() override;
  void Despawned(Engine::NetworkRunner* runner, bool hasState) override;

  // Registers the networked template under kTemplate; again does nothing.
  static void Register();

 private:
  void OnRoomChanged();
};

}  // namespace Plimora
