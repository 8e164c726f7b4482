/*
 * Updates an avatar's marker in LateUpdate: Track first checks that the avatar still exists, then
 * settles visibility, and syncs the position only if the marker is visible.
 */
#include "plimora/ui/MinimapAvatarTracker.h"

#include "engine/core/GameObject.h"
#include "plimora/ui/MinimapController.h"

namespace Plimora::UI {

void MinimapAvatarTracker::LateUpdate() { Track(); }

bool MinimapAvatarTracker::Track() {
  MinimapController* controller = MinimapController::Instance();
  if (!controller) return false;
  if (!avatarRefTr) {
    controller->RemoveElement(this);
    return false;
  }
  CheckHiddenTracker();
  if (!isHidden) SyncOfRefTransformPosition();
  return true;
}

void MinimapAvatarTracker::SyncOfRefTransformPosition() { SyncPosition(avatarRefTr->position()); }

void MinimapAvatarTracker::CheckHiddenTracker() {
  const bool inStore = IsInStore();
  if (isHidden == inStore) return;
  isHidden = inStore;
  // Only the children are switched off; the marker's own object is left active, so LateUpdate
  // keeps running and can bring them back.
  for (Engine::Transform* child : transform()->children()) child->gameObject()->SetActive(!isHidden);
}

}  // namespace Plimora::UI
