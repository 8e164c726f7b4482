/*
 * Polls the client each frame and applies what it finds to the first child, visibility first and
 * angle second, returning early where something is missing.
 */
#include "plimora/ui/CompassController.h"

#include "plimora/avatar/CameraController.h"
#include "plimora/avatar/Player.h"
#include "plimora/core/Client.h"

namespace Plimora::UI {

void CompassController::Update() {
  Client* client = Client::GetInstance();
  if (!client || transform()->childCount() == 0) return;
  Engine::Transform* needle = transform()->GetChild(0);
  Player* player = client->Player();
  if (!player) return;
  // Set before the checks below, so visibility still follows the store state while the player is
  // disabled; only the angle holds then.
  needle->gameObject()->SetActive(!player->IsInStore());
  CameraController* camera = client->CameraController();
  if (!player->isActiveAndEnabled() || !camera) return;
  // A camera angle of 30 gives -150, which reads back as 210.
  needle->SetEulerAngles({0, 0, camera->YAngle() - 180});
}

}  // namespace Plimora::UI
