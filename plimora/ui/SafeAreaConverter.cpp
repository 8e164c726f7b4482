/*
 * Copies the target's upper x anchor into the local x scale once on waking, leaving y and z alone.
 */
#include "plimora/ui/SafeAreaConverter.h"

namespace Plimora::UI {

void SafeAreaConverter::Awake() {
  if (!_targetTransform) return;
  Engine::Vector3 scale = transform()->localScale();
  const float width = _targetTransform->anchorMax().x;
  if (scale.x == width) return;
  scale.x = width;
  transform()->SetLocalScale(scale);
}

}  // namespace Plimora::UI
