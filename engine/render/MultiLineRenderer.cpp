/*
 * Seeds the box with the first point, so the local origin doesn't stretch it.
 */
#include "engine/render/MultiLineRenderer.h"

namespace Engine {

bool MultiLineRenderer::GetLocalBounds(Bounds& local) const {
  if (vertices_.empty()) return false;
  local = Bounds(vertices_[0], Vector3::zero());
  for (Vector3 v : vertices_) local.Encapsulate(v);
  return true;
}

}  // namespace Engine
