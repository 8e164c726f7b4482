// PreviewObjectController: shows the render of a preview object (an avatar, a pet) in a raw image
// and turns the object about its own vertical axis while the user drags over the image. Owned by
// its GameObject; the preview object is the caller's until RemovePreviewObject destroys it. Main
// thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RawImage.h"

namespace Plimora::UI {

class PreviewObjectController : public Engine::Behaviour, public Engine::IDragHandler {
 public:
  static constexpr float ROTATE_SPEED = 10;

  // Set on the template.
  Engine::Ref<Engine::RawImage> _previewImage;

  PreviewObjectController() = default;
  PreviewObjectController(const PreviewObjectController& other) = default;

  Engine::RawImage* PreviewImage() const { return _previewImage.get(); }
  Engine::GameObject* PreviewObject() const { return _previewObject.get(); }

  void SetPreviewObject(Engine::GameObject* object) { _previewObject = object; }
  void RemovePreviewObject();
  // The image becomes white with that alpha.
  void SetPreviewImageAlpha(float alpha);
  void SetPreviewRaycastTarget(bool on);

  void Awake() override;
  // Dragging right turns the object clockwise seen from above.
  void OnDrag(Engine::PointerEventData& eventData) override;

 private:
  Engine::Ref<Engine::GameObject> _previewObject;
};

}  // namespace Plimora::UI
