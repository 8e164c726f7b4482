/*
 * Finds or adds the player component on the product root and remembers it for later calls.
 */
#include "plimora/ui/AvatarPreviewPlace.h"

#include "engine/core/GameObject.h"

namespace Plimora::UI {

Player* AvatarPreviewPlace::PreviewPlayer() {
  // Without a product root this returns null and remembers nothing, so a later call can still
  // succeed.
  if (_previewPlayer || !_productRoot) return _previewPlayer.get();
  Engine::GameObject* root = _productRoot->gameObject();
  _previewPlayer = root->GetComponent<Player>();
  if (!_previewPlayer) _previewPlayer = root->AddComponent<Player>();
  return _previewPlayer.get();
}

}  // namespace Plimora::UI
