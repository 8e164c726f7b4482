/*
 * Passes settings on to the preview image and turns the preview object as the user drags; without
 * an image or an object the calls do nothing.
 */
#include "plimora/ui/PreviewObjectController.h"

#include "engine/core/Objects.h"
#include "engine/core/Time.h"

namespace Plimora::UI {

void PreviewObjectController::Awake() {
  if (_previewImage) _previewImage->SetMaterial(nullptr);
}

void PreviewObjectController::RemovePreviewObject() {
  if (Engine::GameObject* object = _previewObject.get()) Engine::Destroy(object);
  // Cleared at once, so later drags and PreviewObject no longer reach the object, whenever its
  // destruction takes effect.
  _previewObject = nullptr;
}

void PreviewObjectController::SetPreviewImageAlpha(float alpha) {
  if (_previewImage) _previewImage->SetColor(Engine::Color(1, 1, 1, alpha));
}

void PreviewObjectController::SetPreviewRaycastTarget(bool on) {
  if (_previewImage) _previewImage->SetRaycastTarget(on);
}

void PreviewObjectController::OnDrag(Engine::PointerEventData& eventData) {
  Engine::GameObject* object = _previewObject.get();
  if (!object) return;
  // A drag of 20 to the right in a frame of 0.02 s gives 20 * 0.02 * -10 = -4 degrees; vertical
  // movement is ignored.
  const float degrees = eventData.delta.x * Engine::Time::deltaTime() * -ROTATE_SPEED;
  object->transform()->Rotate(Engine::Vector3::up(), degrees, Engine::Space::Self);
}

}  // namespace Plimora::UI
