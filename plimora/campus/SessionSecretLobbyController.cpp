/*
 * Holds one process-wide reference to the copy spawned on the app's own session runner and turns a
 * received room change into a new room-list request. Spawned sets the reference that Instance
 * returns, and Despawned clears it. Copies on other runners neither become current nor react to
 * the call.
 */
#include "plimora/campus/SessionSecretLobbyController.h"

#include "engine/assets/Blueprints.h"
#include "engine/core/Ref.h"
#include "engine/realtime/NetworkObject.h"
#include "engine/realtime/NetworkPrefabTable.h"
#include "plimora/campus/ZurIduzSecretLobby.h"
#include "plimora/session/SessionLocalUser.h"

namespace Plimora {
namespace {

Engine::Ref<SessionSecretLobbyController>& Current() {
  static Engine::Ref<SessionSecretLobbyController> current;
  return current;
}

}  // namespace

SessionSecretLobbyController* SessionSecretLobbyController::Instance() { return Current().get(); }

void SessionSecretLobbyController::Spawned() {
  // Other runners of this process (a test's other phones) keep their copies to themselves.
  if (IsAppSessionRunner(Runner())) Current() = this;
}

void SessionSecretLobbyController::Despawned(Engine::NetworkRunner*, bool) {
  // Only the current copy clears the reference, so another copy's despawn leaves Instance intact.
  if (Current().get() == this) Current() = nullptr;
}

void SessionSecretLobbyController::OnRoomChanged() {
  if (!IsAppSessionRunner(Runner())) return;
  if (ZurIduzSecretLobby* lobby = ZurIduzSecretLobby::Current()) lobby->RequestSecretRoomThreadList();
}

void SessionSecretLobbyController::Register() {
  // A second call ends here. The blueprint is registered first because the prefab table entry is
  // made from it.
  if (Engine::NetworkPrefabTable::Find(kTemplate)) return;
  if (!Engine::Blueprints::IsRegistered(kTemplate))
    Engine::Blueprints::Register(kTemplate, [](Engine::GameObject& root) {
      root.AddComponent<Engine::NetworkObject>()->SetIsMasterClientObject(true);
      root.AddComponent<SessionSecretLobbyController>();
    });
  Engine::NetworkPrefabTable::Register(kTemplate, Engine::Blueprints::Get(kTemplate));
}

}  // namespace Plimora
