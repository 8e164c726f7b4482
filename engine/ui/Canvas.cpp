/*
 * Fits a root screen-space canvas to the screen or to its camera's view, and finds canvases up the
 * transform tree. Setters that affect the fit store their value and refit an active canvas at
 * once; an inactive one is fitted by OnEnable. UpdateRootRect does the work itself for an overlay
 * and hands over to PlaceInView when there is a camera. Nested and world-space canvases keep the
 * rect they have.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParts.h"
#include "engine/ui/UIRegistry.h"

namespace Engine {

void Canvas::SetRenderMode(RenderMode mode) {
  renderMode_ = mode;
  if (IsActive()) UpdateRootRect();
}

void Canvas::SetScaleFactor(float factor) {
  // Zero and negative factors are ignored and the old one kept, because the canvas size is divided
  // by it.
  if (factor <= 0) return;
  scaleFactor_ = factor;
  if (IsActive()) UpdateRootRect();
}

// The search begins at t itself, passes over disabled canvases, and returns null for a null t, so
// callers can hand in the parent of a top-level transform.
Canvas* Canvas::Of(const Transform* t) {
  for (; t; t = t->parent())
    for (const UIPart& p : UIPartsOf(t->gameObject()))
      if (p.canvas && p.canvas->isActiveAndEnabled()) return p.canvas;
  return nullptr;
}

// Starts at the parent, or an enabled canvas would find itself.
bool Canvas::isRootCanvas() const { return Of(transform()->parent()) == nullptr; }

// Climbs from canvas to canvas until none is above; a root canvas returns itself.
Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  while (Canvas* above = Of(root->transform()->parent())) root = above;
  return const_cast<Canvas*>(root);
}

void Canvas::ForceUpdateCanvases() { LayoutRebuilder::RebuildPending(); }

const std::vector<Canvas*>& Canvas::AllEnabled() { return UIRegistry::Get().canvases(); }

void Canvas::SetWorldCamera(Camera* camera) {
  worldCamera_ = camera;
  if (IsActive()) UpdateRootRect();
}

void Canvas::SetPlaneDistance(float distance) {
  planeDistance_ = distance;
  if (IsActive()) UpdateRootRect();
}

// Null also in camera mode while no camera is set, which makes the layout fall back to the
// overlay's.
Camera* Canvas::viewCamera() const {
  return renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.get() : nullptr;
}

Vector2 Canvas::renderingDisplaySize() const {
  if (const Camera* camera = viewCamera()) {
    const Rect view = camera->pixelRect();
    return {view.width, view.height};
  }
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::UpdateRootRect() {
  if (!isScreenSpace() || !isRootCanvas()) return;
  // The scaler runs before the rect is sized, so that a factor it sets is used in the divisions
  // below.
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) scaler->Handle();
  RectTransform* rt = rectTransform();
  const Vector2 size = renderingDisplaySize();
  rt->SetPivot({0.5f, 0.5f});
  if (const Camera* camera = viewCamera()) return PlaceInView(*camera, size);
  // The rect shrinks by the factor and the scale below makes up for it: on a 1000 by 800 screen
  // with factor 2 it is 500 by 400 units, centred at (500, 400) and scaled by 2.
  rt->SetPlacement(Vector2::zero(), Vector2::zero(), size / scaleFactor_, size / 2.0f);
  const Vector3 scale(scaleFactor_, scaleFactor_, scaleFactor_);
  // Compared first, so a canvas that already fits is not written to again at each refit.
  if (rt->localScale() != scale) rt->SetLocalScale(scale);
  if (rt->localRotation() != Quaternion::identity()) rt->SetLocalRotation(Quaternion::identity());
}

void Canvas::PlaceInView(const Camera& camera, Vector2 size) {
  RectTransform* rt = rectTransform();
  // The current anchored position is passed back unchanged, as the place is set in world space
  // further down.
  rt->SetPlacement(Vector2::zero(), Vector2::zero(), size / scaleFactor_, rt->anchoredPosition());
  const Transform* eye = camera.transform();
  // The view's height at the plane, so that one canvas unit covers scaleFactor pixels there.
  const float viewHeight = camera.orthographic()
                               ? 2 * camera.orthographicSize()
                               : 2 * planeDistance_ * std::tan(camera.fieldOfView() * Mathf::Deg2Rad / 2);
  // World units per canvas unit. With a view 10 units high, 800 pixels and factor 2, it is 10 * 2
  // / 800 = 0.025, and the 400 units of the rect fill the 10. A view without height gets 1 instead
  // of a division by zero.
  const float unit = size.y > 0 ? viewHeight * scaleFactor_ / size.y : 1;
  // The pivot was set to the middle, so this point on the camera's axis is the centre of the
  // canvas.
  const Vector3 position = eye->position() + eye->forward() * planeDistance_;
  if (rt->position() != position || rt->rotation() != eye->rotation())
    rt->SetPositionAndRotation(position, eye->rotation());
  const Vector3 scale(unit, unit, unit);
  if (rt->localScale() != scale) rt->SetLocalScale(scale);
}

void Canvas::OnEnable() {
  UIRegistry::Get().AddCanvas(this);
  UpdateRootRect();
}

void Canvas::OnDisable() { UIRegistry::Get().RemoveCanvas(this); }

}  // namespace Engine
