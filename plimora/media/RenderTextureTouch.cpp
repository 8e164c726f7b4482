/*
 * Maps touches or the mouse from the screen to the pixels of a stage camera, casts a ray to find
 * what was pressed and passes drags to the handle named by the derived class. ShowStage has to
 * supply the camera first; without one, presses and drag steps do nothing. Press starts a drag,
 * DragStep carries it on and Release ends it, clearing the three fields that hold its state
 * together.
 */
#include "plimora/media/RenderTextureTouch.h"

#include <algorithm>
#include <array>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

namespace Plimora {

void RenderTextureTouch::Awake() {
  if (!rect) rect = GetComponent<Engine::RectTransform>();
}

void RenderTextureTouch::ShowStage(const AvatarHandle& stage) {
  renderTextureCamera = stage.RenderTextureCamera();
  if (auto* view = GetComponent<Engine::RawImage>(); view && renderTextureCamera)
    view->SetTexture(renderTextureCamera->targetTexture());
}

void RenderTextureTouch::GetTouch() {
  if (Engine::Input::touchCount() != 1) return;
  const Engine::Touch touch = Engine::Input::GetTouch(0);
  if (touch.phase == Engine::TouchPhase::Began) Press(touch.position);
  // Also runs in the frame of the press, where the movement is zero; that call stores the drag's
  // reference.
  if (isMove) DragStep(touch.position);
  // The last position is applied before the drag ends. isMove is tested again because a refused
  // step has already released it.
  if (isMove && (touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled)) Release();
}

void RenderTextureTouch::GetClick() {
  if (!renderTextureCamera) return;
  const Engine::Vector3 mouse = Engine::Input::mousePosition();
  const Engine::Vector2 p(mouse.x, mouse.y);
  if (Engine::Input::GetMouseButtonDown(0) && rect) {
    const Engine::Vector2 q = ToRawImageCoord(p);
    const Engine::Rect own = rect->rect();
    // Both q and the rectangle are measured from the view's pivot, so they can be compared
    // directly.
    if (q.x >= own.x && q.x <= own.x + own.width && q.y >= own.y && q.y <= own.y + own.height) Press(p);
  }
  if (isMove) DragStep(p);
  if (Engine::Input::GetMouseButtonUp(0) && isMove) Release();
}

void RenderTextureTouch::Press(Engine::Vector2 screen) {
  AvatarHandle* handle = TouchedHandle();
  if (!renderTextureCamera || !handle) return;
  const Engine::Vector2 q = ToRawImageCoord(screen);
  Engine::RaycastHit hit;
  if (!Engine::Physics::Raycast(renderTextureCamera->ScreenPointToRay({q.x, q.y, 0}), hit)) return;
  // The handle decides whether a hit starts a drag: when ClickButton returns false, isMove stays
  // unset.
  if (!hit.collider() || !handle->ClickButton(hit.collider()->gameObject())) return;
  isMove = true;
  offset = screen;
}

// The reference stays fixed for the whole drag, so each step moves by what the finger moved since
// the previous frame.
void RenderTextureTouch::DragStep(Engine::Vector2 screen) {
  AvatarHandle* handle = TouchedHandle();
  if (!renderTextureCamera || !handle) return;
  const Engine::Vector2 previous = offset;
  offset = screen;
  const Engine::Vector2 delta = screen - previous;
  // The movement is projected as if it were a screen point. A movement of (0, 0) gives the
  // reference point and (10, 0) a point ten pixels to its right; their difference is the
  // world-space step.
  const Engine::Vector3 w =
      renderTextureCamera->ScreenToWorldPoint({delta.x, delta.y, renderTextureCamera->nearClipPlane()});
  // A near-zero vector means that no reference is stored yet.
  if (worldPosition.sqrMagnitude() < 1e-10f) {
    worldPosition = w;
    return;
  }
  // A step that the handle refuses ends the drag.
  if (!handle->MoveHandle(w - worldPosition)) Release();
}

void RenderTextureTouch::Release() {
  offset = Engine::Vector2::zero();
  isMove = false;
  worldPosition = Engine::Vector3::zero();
}

Engine::Vector2 RenderTextureTouch::ToRawImageCoord(Engine::Vector2 screen) const {
  if (!rect) return screen;
  const Engine::Vector3 c = rect->position();
  const Engine::Vector2 s = GetMinValue();
  const Engine::Rect own = rect->rect();
  // A view with no extent yields the zero point and avoids a division by zero.
  if (s.x <= 0 || s.y <= 0) return {};
  // Example: with the pivot at x 100 and a view 360 units wide drawn 720 pixels wide, screen x 460
  // becomes (460 - 100) * 360 / 720 = 180.
  return {(screen.x - c.x) * own.width / s.x, (screen.y - c.y) * own.height / s.y};
}

Engine::Vector2 RenderTextureTouch::GetMinValue() const {
  if (!rect) return {};
  std::array<Engine::Vector3, 4> corners;
  rect->GetWorldCorners(corners);
  // Both bounds start at the opposite extreme so that the corners replace them. Corners at x 100
  // and 820 on a screen 1080 wide give a width of 720. World corners are compared with pixels
  // here, so the canvas's world units must be pixels.
  Engine::Vector2 low(static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height()));
  Engine::Vector2 high(0, 0);
  for (const Engine::Vector3& corner : corners) {
    low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
    high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
  }
  return high - low;
}

}  // namespace Plimora
