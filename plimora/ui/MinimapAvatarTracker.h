// MinimapAvatarTracker: a minimap marker that follows an avatar each frame, hides its parts while
// the avatar is inside a store and removes itself once the avatar is gone. Made from a template by
// the avatar element controller; owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "plimora/ui/MinimapElement.h"

namespace Plimora::UI {

class MinimapAvatarTracker : public MinimapElement {
 public:
  // Below this world height an avatar counts as inside a store.
  static constexpr float kInStoreHeight = -300;

  MinimapAvatarTracker() = default;
  MinimapAvatarTracker(const MinimapAvatarTracker& other) = default;

  void LateUpdate() override;

  void SetReferenceAvatarTransform(Engine::Transform* avatar) { avatarRefTr = avatar; }
  Engine::Transform* ReferenceAvatarTransform() const { return avatarRefTr.get(); }
  bool IsInStore() const { return avatarRefTr && avatarRefTr->position().y < kInStoreHeight; }
  bool IsHidden() const { return isHidden; }

 protected:
  // False when the marker has removed itself.
  bool Track();
  void SyncOfRefTransformPosition();
  void CheckHiddenTracker();

  Engine::Ref<Engine::Transform> avatarRefTr;
  bool isHidden = false;
};

}  // namespace Plimora::UI
