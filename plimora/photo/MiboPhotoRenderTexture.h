// MiboPhotoRenderTexture: the editor's image view of the photo stage; it shows the stage camera's
// picture and turns one-finger touches on it into rays of that camera: touching the avatar shows
// the handle, touching a handle button presses it, and dragging after the move button moves the
// avatar. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "plimora/photo/MiboPhotoAvatarArea.h"

namespace Plimora {

class MiboPhotoRenderTexture : public Engine::Behaviour {
 public:
  Engine::Ref<MiboPhotoAvatarArea> avatarArea;
  Engine::Ref<Engine::Camera> renderTextureCamera;
  Engine::Ref<Engine::RectTransform> rect;
  Engine::Vector3 worldPosition;
  Engine::Vector2 offset;
  bool isMove = false;

  void Awake() override;
  void Update() override;

  void GetTouch();
  // The same handling for a mouse pointer, for desktop builds; presses count inside the view only.
  void GetClick();
  // A screen point in the view's own units from its pivot: the stage camera's pixels.
  Engine::Vector2 ToRawImageCoord(Engine::Vector2 screen) const;
  // The view's size on screen.
  Engine::Vector2 GetMinValue() const;

 private:
  void TakeStage();
  void Press(Engine::Vector2 screen);
  void DragStep(Engine::Vector2 screen);
  void Release();
};

}  // namespace Plimora
