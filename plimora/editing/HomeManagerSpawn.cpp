// HomeManager: what the first placing of the player waits for and refreshes.
#include "plimora/avatar/CameraController.h"
#include "plimora/core/Client.h"
#include "plimora/editing/HomeManager.h"
#include "plimora/editing/SyncCamera.h"
#include "plimora/session/SessionAvatarSpawnerController.h"
#include "plimora/session/SessionCallback.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

bool HomeManager::IsLocalPlayerSpawned() {
  SessionManager* sessions = SessionManager::GetInstance();
  // A session that ends meanwhile has nothing more to spawn.
  if (!sessions || sessions->IsShutdown()) return true;
  const auto* callback = sessions->SRunner()->GetComponent<SessionCallback>();
  return callback && callback->Spawner();
}

void HomeManager::RefreshHighlightCamera() {
  Client* client = Client::GetInstance();
  Engine::Camera* highlight = client ? client->HighlightCamera() : nullptr;
  if (!highlight) return;
  auto* sync = highlight->gameObject()->GetComponent<SyncCamera>();
  if (!sync) {
    // The client root's template lives below the editing layer: the highlight camera gets its sync here.
    sync = highlight->gameObject()->AddComponent<SyncCamera>();
    if (CameraController* rig = client->CameraController()) sync->ChangeToTargetCam(rig->camera());
  }
  sync->UpdateSyncCamera();
}

}  // namespace Plimora
