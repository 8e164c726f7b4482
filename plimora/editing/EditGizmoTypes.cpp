/*
 * Gives the gizmo handles their directions: the world axes in Global space or without a target,
 * else the target's own axes as they stand at the call.
 */
#include "plimora/editing/EditGizmoTypes.h"

#include "engine/core/Transform.h"

namespace Plimora {

void AxisInfo::Set(const Engine::Transform* target, Engine::Vector3 pivotPoint, TransformSpace space) {
  pivot = pivotPoint;
  if (space == TransformSpace::Global || !target) {
    xDirection = Engine::Vector3::right();
    yDirection = Engine::Vector3::up();
    zDirection = Engine::Vector3::forward();
    return;
  }
  xDirection = target->right();
  yDirection = target->up();
  zDirection = target->forward();
}

}  // namespace Plimora
