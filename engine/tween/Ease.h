// Ease: the curves a tween's progress follows, each a map of 0..1 to 0 at the start and 1 at the end
// (Back and Elastic overshoot in between). Stateless; any thread.
//
//   float y = Engine::EaseValue(Engine::Ease::OutBack, 0.5f);   // about 1.0877
#pragma once

namespace Engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

// The overshoot of the Back curves, and the default amplitude and period of the Elastic ones.
inline constexpr float kEaseOvershoot = 1.70158f;
inline constexpr float kEaseElasticPeriod = 0.3f;

// t in 0..1. overshoot is the Back curves' overshoot and the Elastic curves' amplitude (at least 1);
// period is the Elastic curves' period (0 picks the default; InOutElastic uses 1.5 times it).
float EaseValue(Ease ease, float t, float overshoot = kEaseOvershoot, float period = 0);

}  // namespace Engine
