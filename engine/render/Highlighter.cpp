/*
 * Fades a highlight's intensity towards a target and keeps a cached list of the renderers to
 * outline. The switches set the target, Update moves the intensity one step per call, and
 * drawColor() turns the result into alpha.
 */
#include "engine/render/Highlighter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Engine {

// renderers_ and dirty_ are not copied: they start empty and true, so the copy's first renderers()
// call searches its own object.
Highlighter::Highlighter(const Highlighter& other)
    : Behaviour(other),
      overlay_(other.overlay_),
      occluder_(other.occluder_),
      constantColor_(other.constantColor_),
      fadeIn_(other.fadeIn_),
      fadeOut_(other.fadeOut_),
      unscaled_(other.unscaled_),
      target_(other.target_),
      intensity_(other.intensity_) {}

void Highlighter::ConstantOn() { target_ = 1; }
void Highlighter::ConstantOff() { target_ = 0; }

void Highlighter::ConstantOnImmediate() { target_ = intensity_ = 1; }
void Highlighter::ConstantOffImmediate() { target_ = intensity_ = 0; }

Color Highlighter::drawColor() const {
  Color c = constantColor_;
  c.a *= intensity_;
  return c;
}

const std::vector<Ref<Renderer>>& Highlighter::renderers() {
  // Without a game object the list stays dirty and the next call tries again.
  if (dirty_ && gameObject()) {
    renderers_.clear();
    for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>(true)) renderers_.emplace_back(r);
    dirty_ = false;
  }
  return renderers_;
}

void Highlighter::Update() {
  if (intensity_ == target_) return;
  const float fade = target_ > intensity_ ? fadeIn_ : fadeOut_;
  const float dt = unscaled_ ? Time::unscaledDeltaTime() : Time::deltaTime();
  // With dt 0.025 and fade 0.1 the step is 0.25; a zero fade gives 1, the whole range at once.
  const float step = fade > 0 ? dt / fade : 1.0f;
  intensity_ = target_ > intensity_ ? std::min(target_, intensity_ + step) : std::max(target_, intensity_ - step);
  // A fade of whole frames ends on its frame, not one later for a rounding crumb.
  if (std::abs(intensity_ - target_) < 1e-5f) intensity_ = target_;
}

}  // namespace Engine
