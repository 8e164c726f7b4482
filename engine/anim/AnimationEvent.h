// AnimationEvent: a named call placed at a time of a clip, with its arguments; and the receiver
// interface through which components of the animated object take such calls by name. Plain data
// and an interface; main thread only.
//
//   class FrameEvents : public Engine::Behaviour, public Engine::AnimationEventReceiver {
//     bool OnAnimationEvent(const std::string& name, const Engine::AnimationEvent& e) override {
//       if (name != "InvokeFrameEvent") return false;
//       InvokeFrameEvent(e.intParameter);
//       return true;
//     }
//   };
#pragma once

#include <string>

namespace Engine {

struct AnimationEvent {
  float time = 0.0f;  // seconds into the clip
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0.0f;
  int intParameter = 0;
};

// Implemented by components that take animation events. Each event reaches every receiver on the
// object that plays the clip; an event that no receiver takes is logged as an error.
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  // True when this receiver has a handler of that name (and ran it).
  virtual bool OnAnimationEvent(const std::string& functionName, const AnimationEvent& event) = 0;
};

}  // namespace Engine
