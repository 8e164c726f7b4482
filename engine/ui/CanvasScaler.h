// CanvasScaler: sets the scale factor of the root canvas on its object from the screen size: constant,
// or scaled so that a reference resolution fits the screen, matching its width, its height or a blend
// of both in log space. It runs when enabled, when a setting changes and at every frame start.
// Owned by its GameObject; main thread only.
//
//   auto* scaler = root->AddComponent<Engine::CanvasScaler>();
//   scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
//   scaler->SetReferenceResolution({1920, 1080});
//   scaler->SetMatchWidthOrHeight(1);   // match the height
#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class CanvasScaler : public UIBehaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  CanvasScaler() = default;
  CanvasScaler(const CanvasScaler& other) = default;

  ScaleMode uiScaleMode() const { return scaleMode_; }
  void SetUiScaleMode(ScaleMode mode) { scaleMode_ = mode, Changed(); }
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor) { scaleFactor_ = factor, Changed(); }
  Vector2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution, Changed(); }
  ScreenMatchMode screenMatchMode() const { return matchMode_; }
  void SetScreenMatchMode(ScreenMatchMode mode) { matchMode_ = mode, Changed(); }
  // 0 matches the width, 1 the height.
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match) { match_ = match, Changed(); }

  // The scale factor these settings give for a screen size.
  float ScaleFor(Vector2 screen) const;
  // Applies it to the canvas on this object.
  void Handle();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Changed();

  ScaleMode scaleMode_ = ScaleMode::ConstantPixelSize;
  float scaleFactor_ = 1;
  Vector2 referenceResolution_{800, 600};
  ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float match_ = 0;
};

}  // namespace Engine
