// SessionGuestManager: the one networked object of a session that carries session-wide messages.
// So far only the teacher's call to the class, which only the client holding this object's state
// authority (the master client that spawned it) may send; the other calls come with the sessions'
// own work. Spawned by the session's master client; owned by its GameObject; main thread only.
//
//   if (auto* guests = SessionManager::Instance()->GuestManager(); guests && guests->HasStateAuthority())
//     guests->MoveToTeacherRpc();
#pragma once

#include "engine/realtime/NetworkBehaviour.h"
#include "engine/realtime/RpcMethod.h"

namespace Plimora {

class SessionGuestManager : public Engine::NetworkBehaviour {
 public:
  // Every other client offers its user to come to the teacher; a refused sender sends nothing.
  Engine::RpcMethod<SessionGuestManager> MoveToTeacherRpc{this, Engine::RpcSources::StateAuthority,
                                                          Engine::RpcTargets::Proxies,
                                                          &SessionGuestManager::OnMoveToTeacher};

  SessionGuestManager() = default;
  SessionGuestManager(const SessionGuestManager& other) = default;

  void Spawned() override;
  void Despawned(Engine::NetworkRunner* runner, bool hasState) override;

 private:
  void OnMoveToTeacher();
};

}  // namespace Plimora
