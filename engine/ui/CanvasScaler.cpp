/*
 * Works out a scale factor from the settings and the display size and writes it to the canvas on
 * the same object, provided that is a root canvas.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace Engine {

float CanvasScaler::ScaleFor(Vector2 screen) const {
  if (scaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
  const Vector2 ref = referenceResolution_;
  // The divisions and logarithms below need positive sizes, so anything else falls back to a scale
  // of 1.
  if (ref.x <= 0 || ref.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  switch (matchMode_) {
    case ScreenMatchMode::Expand:
      // With width and height ratios of 2 and 1, Expand takes 1, so the whole reference area fits,
      // and Shrink takes 2.
      return Mathf::Min(screen.x / ref.x, screen.y / ref.y);
    case ScreenMatchMode::Shrink:
      return Mathf::Max(screen.x / ref.x, screen.y / ref.y);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blending in log space keeps a half match fair: twice as wide and half as high gives 1.
  const float logWidth = std::log2(screen.x / ref.x);
  const float logHeight = std::log2(screen.y / ref.y);
  return std::pow(2.0f, Mathf::LerpUnclamped(logWidth, logHeight, Mathf::Clamp01(match_)));
}

void CanvasScaler::Handle() {
  auto* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isRootCanvas()) return;
  const float s = ScaleFor(canvas->renderingDisplaySize());
  // Handle runs often, so an unchanged factor is not set again.
  if (s != canvas->scaleFactor()) canvas->SetScaleFactor(s);
}

void CanvasScaler::Changed() {
  if (IsActive()) Handle();
}

void CanvasScaler::OnEnable() { Handle(); }

void CanvasScaler::OnDisable() {
  if (auto* canvas = GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) canvas->SetScaleFactor(1);
}

}  // namespace Engine
