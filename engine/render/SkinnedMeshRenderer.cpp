#include "engine/render/SkinnedMeshRenderer.h"

namespace Engine {

Bounds SkinnedMeshRenderer::localBounds() const {
  if (hasLocalBounds_ || !mesh_) return localBounds_;
  return mesh_->bounds();
}

bool SkinnedMeshRenderer::GetLocalBounds(Bounds& local) const {
  if (!hasLocalBounds_ && !mesh_) return false;
  local = localBounds();
  return true;
}

}  // namespace Engine
