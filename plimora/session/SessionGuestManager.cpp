#include "plimora/session/SessionGuestManager.h"

#include "engine/core/Objects.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

void SessionGuestManager::Spawned() {
  Engine::DontDestroyOnLoad(gameObject());
  SessionManager::Instance()->SetGuestManager(this);
}

void SessionGuestManager::Despawned(Engine::NetworkRunner* /*runner*/, bool /*hasState*/) {
  if (SessionManager* sessions = SessionManager::GetInstance(); sessions && sessions->GuestManager() == this)
    sessions->SetGuestManager(nullptr);
}

void SessionGuestManager::OnMoveToTeacher() {
  if (RoadEducationTown* town = RoadEducationTown::Instance()) town->MoveToTeacher();
}

}  // namespace Plimora
