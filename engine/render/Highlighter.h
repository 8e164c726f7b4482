// Highlighter: an outline over every renderer below its object, as data a renderer draws: the
// renderers covered, the overlay mode (seen through other objects), the occluder mode (the
// object hides the outlines of others behind it) and the constant highlight, a colour faded in
// and out linearly over set times in scaled (or real) time, or switched at once. The renderers
// are collected on first use and again after SetDirty. Owned by its GameObject; main thread only.
//
//   auto* h = prop->AddComponent<Engine::Highlighter>();
//   h->SetConstantColor(Engine::Color::green());
//   h->ConstantOn();                 // fades in over constantFadeInTime()
//   h->ConstantOffImmediate();       // gone at once
//   h->SetDirty();                   // after the object's models were replaced
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Highlighter : public Behaviour {
 public:
  Highlighter() = default;
  // The copy collects the renderers below its own object.
  Highlighter(const Highlighter& other);

  bool overlay() const { return overlay_; }
  void SetOverlay(bool on) { overlay_ = on; }
  bool occluder() const { return occluder_; }
  void SetOccluder(bool on) { occluder_ = on; }

  Color constantColor() const { return constantColor_; }
  void SetConstantColor(Color color) { constantColor_ = color; }
  float constantFadeInTime() const { return fadeIn_; }
  void SetConstantFadeInTime(float seconds) { fadeIn_ = seconds < 0 ? 0 : seconds; }
  float constantFadeOutTime() const { return fadeOut_; }
  void SetConstantFadeOutTime(float seconds) { fadeOut_ = seconds < 0 ? 0 : seconds; }
  // Fades run on scaled game time unless this is set.
  bool useUnscaledTime() const { return unscaled_; }
  void SetUseUnscaledTime(bool on) { unscaled_ = on; }

  // Fades from where the highlight stands now.
  void ConstantOn();
  void ConstantOff();
  void ConstantOnImmediate();
  void ConstantOffImmediate();
  // Where the constant highlight is going.
  bool constantOn() const { return target_ > 0; }
  // 0 (off) to 1 (fully on).
  float constantIntensity() const { return intensity_; }
  // The colour to draw: the constant colour with its alpha scaled by the intensity.
  Color drawColor() const;

  // The renderers below the object (inactive children included), collected again after SetDirty.
  const std::vector<Ref<Renderer>>& renderers();
  void SetDirty() { dirty_ = true; }

  void Update() override;

 private:
  bool overlay_ = false;
  bool occluder_ = false;
  Color constantColor_ = Color::cyan();
  float fadeIn_ = 0.1f;
  float fadeOut_ = 0.1f;
  bool unscaled_ = false;
  float target_ = 0;
  float intensity_ = 0;
  bool dirty_ = true;
  std::vector<Ref<Renderer>> renderers_;
};

}  // namespace Engine
