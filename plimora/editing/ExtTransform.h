// The transform helpers of the edit gizmo: the centre of a target for the pivot and scaling about a
// world point. Free functions on engine transforms; main thread only.
#pragma once

#include "engine/math/Vector3.h"
#include "plimora/editing/EditGizmoTypes.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Plimora {

struct ExtTransform {
  // Solo: the own renderer's box centre (the position without one). All: the centre of the box
  // around the renderers, or positions where there is none, of the transform and its descendants.
  static Engine::Vector3 GetCenter(const Engine::Transform& transform, CenterType centerType);
  // The pivot keeps its world place while the local scale becomes newScale.
  static void SetScaleFrom(Engine::Transform& target, Engine::Vector3 worldPivot, Engine::Vector3 newScale);
  // The same offset of the pivot, applied in the target's rotated and scaled frame.
  static void SetScaleFromOffset(Engine::Transform& target, Engine::Vector3 worldPivot, Engine::Vector3 newScale);
};

}  // namespace Plimora
