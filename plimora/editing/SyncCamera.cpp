/*
 * Copies the target's lens settings one way; if either camera is missing, its own keeps its
 * values.
 */
#include "plimora/editing/SyncCamera.h"

#include "engine/core/GameObject.h"

namespace Plimora {

void SyncCamera::UpdateSyncCamera() {
  // Awake normally fills this; the lookup covers a reference that is still empty.
  if (!_selfCamera) _selfCamera = gameObject()->GetComponent<Engine::Camera>();
  const Engine::Camera* target = _targetCamera.get();
  Engine::Camera* self = _selfCamera.get();
  if (!target || !self) return;
  self->SetOrthographic(target->orthographic());
  self->SetOrthographicSize(target->orthographicSize());
  self->SetFarClipPlane(target->farClipPlane());
  self->SetNearClipPlane(target->nearClipPlane());
  self->SetFieldOfView(target->fieldOfView());
}

}  // namespace Plimora
