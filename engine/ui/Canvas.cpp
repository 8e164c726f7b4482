#include "engine/ui/Canvas.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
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
  if (factor <= 0) return;
  scaleFactor_ = factor;
  if (IsActive()) UpdateRootRect();
}

Canvas* Canvas::Of(const Transform* t) {
  for (; t; t = t->parent())
    for (const UIPart& p : UIPartsOf(t->gameObject()))
      if (p.canvas && p.canvas->isActiveAndEnabled()) return p.canvas;
  return nullptr;
}

bool Canvas::isRootCanvas() const { return Of(transform()->parent()) == nullptr; }

Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  while (Canvas* above = Of(root->transform()->parent())) root = above;
  return const_cast<Canvas*>(root);
}

void Canvas::ForceUpdateCanvases() { LayoutRebuilder::RebuildPending(); }

const std::vector<Canvas*>& Canvas::AllEnabled() { return UIRegistry::Get().canvases(); }

void Canvas::UpdateRootRect() {
  if (!isScreenSpace() || !isRootCanvas()) return;
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled()) scaler->Handle();
  RectTransform* rt = rectTransform();
  const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  rt->SetPivot({0.5f, 0.5f});
  rt->SetPlacement(Vector2::zero(), Vector2::zero(), screen / scaleFactor_, screen / 2.0f);
  const Vector3 scale(scaleFactor_, scaleFactor_, scaleFactor_);
  if (rt->localScale() != scale) rt->SetLocalScale(scale);
  if (rt->localRotation() != Quaternion::identity()) rt->SetLocalRotation(Quaternion::identity());
}

void Canvas::OnEnable() {
  UIRegistry::Get().AddCanvas(this);
  UpdateRootRect();
}

void Canvas::OnDisable() { UIRegistry::Get().RemoveCanvas(this); }

}  // namespace Engine
