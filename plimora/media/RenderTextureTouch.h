// RenderTextureTouch: an image view showing an avatar stage's camera picture, turning one-finger
// touches on it into rays of that camera: a press on the avatar or a handle button goes to the stage's
// handle, and a drag that the handle accepts sends it the world-space step of each finger movement
// until the finger lifts. The photo studio's and the shorts booth's views derive from it and say
// which handle they serve. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "plimora/media/AvatarHandle.h"

namespace Plimora {

class RenderTextureTouch : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Camera> renderTextureCamera;
  Engine::Ref<Engine::RectTransform> rect;
  Engine::Vector3 worldPosition;  // the drag's reference; zero while none runs
  Engine::Vector2 offset;         // the screen position of the drag's previous step
  bool isMove = false;

  void Awake() override;

  // Acts only while exactly one finger is down.
  void GetTouch();
  // The same handling for a mouse pointer, for desktop builds; presses count inside the view only.
  void GetClick();
  // A screen point in the view's own units from its pivot: the stage camera's pixels.
  Engine::Vector2 ToRawImageCoord(Engine::Vector2 screen) const;
  // The view's size on screen.
  Engine::Vector2 GetMinValue() const;

 protected:
  RenderTextureTouch() = default;
  RenderTextureTouch(const RenderTextureTouch&) = default;
  virtual AvatarHandle* TouchedHandle() const = 0;
  // The stage's camera for the rays, and its picture on this view: the stage is made at run time.
  void ShowStage(const AvatarHandle& stage);
  void Release();

 private:
  void Press(Engine::Vector2 screen);
  void DragStep(Engine::Vector2 screen);
};

}  // namespace Plimora
