// AnimatedFloatTarget: implemented by components whose float settings clips may animate by
// property name (AnimationClip::SetCurve<T>(path, "intensity", curve)). An interface; main thread.
//
//   class Glow : public Engine::Behaviour, public Engine::AnimatedFloatTarget {
//     bool SetAnimatedFloat(std::string_view p, float v) override { if (p != "intensity") return false; level = v; return true; }
//     std::optional<float> GetAnimatedFloat(std::string_view p) const override { ... }
//   };
#pragma once

#include <optional>
#include <string_view>

namespace Engine {

class AnimatedFloatTarget {
 public:
  virtual ~AnimatedFloatTarget() = default;
  // False for a property the component does not have.
  virtual bool SetAnimatedFloat(std::string_view property, float value) = 0;
  // Nothing for a property the component does not have.
  virtual std::optional<float> GetAnimatedFloat(std::string_view property) const = 0;
};

}  // namespace Engine
