/*
 * Picks which bounds a skinned renderer reports and guards access to its blend shape weights. Both
 * weight methods check the index against the current mesh through HasBlendShape before touching
 * the list.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine {

Bounds SkinnedMeshRenderer::localBounds() const {
  if (hasLocalBounds_ || !mesh_) return localBounds_;
  return mesh_->bounds();
}

bool SkinnedMeshRenderer::GetLocalBounds(Bounds& local) const {
  // False means there is nothing to measure, neither set bounds nor a mesh, and local is left
  // unchanged.
  if (!hasLocalBounds_ && !mesh_) return false;
  local = localBounds();
  return true;
}

bool SkinnedMeshRenderer::HasBlendShape(int index, const char* call) const {
  const int count = mesh_ ? mesh_->blendShapeCount() : 0;
  if (index >= 0 && index < count) return true;
  const std::string owner = gameObject() ? gameObject()->name() : std::string();
  Debug::LogError(std::string("SkinnedMeshRenderer.") + call + " on '" + owner + "': blend shape " +
                  std::to_string(index) + " is out of range (" + std::to_string(count) + " shapes)");
  return false;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (!HasBlendShape(index, "GetBlendShapeWeight")) return 0.0f;
  const auto i = static_cast<std::size_t>(index);
  // The list may be shorter than the mesh's shape count; a shape beyond its end was never set and
  // reads as 0.
  return i < blendWeights_.size() ? blendWeights_[i] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float value) {
  if (!HasBlendShape(index, "SetBlendShapeWeight")) return;
  const auto i = static_cast<std::size_t>(index);
  // Setting index 3 first makes four entries, with 0 to 2 at zero.
  if (i >= blendWeights_.size()) blendWeights_.resize(i + 1, 0.0f);
  blendWeights_[i] = value;
}

}  // namespace Engine
