// The running state machine of one Animator layer: the state it plays and the one it blends to,
// their times, requests of Play and CrossFade waiting for the next step, and the transitions it
// takes. Internal to engine/anim; main thread only.
#pragma once

#include <optional>
#include <vector>

#include "engine/anim/AnimationPose.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/RuntimeAnimatorController.h"

namespace Engine {

// A stretch of a state's clip that one step played, for its events.
struct PlayedSpan {
  std::shared_ptr<AnimationClip> clip;
  double from = 0, to = 0;  // normalized
  bool loop = false;
  bool includeStart = false;
};

class AnimatorLayerPlayer {
 public:
  // Back to the layer's default state at time 0.
  void Reset(const AnimatorControllerLayer& layer);
  // Applied at the next step. A time of minus infinity starts at 0, or keeps a state that already
  // plays as it is.
  void RequestPlay(int state, float normalizedTime);
  void RequestCrossFade(int state, float seconds, float normalizedOffset);

  void Step(const AnimatorControllerLayer& layer, float deltaTime, AnimatorParameters& params,
            std::vector<PlayedSpan>& spans);
  // This layer's values for the current frame.
  void Evaluate(const AnimatorControllerLayer& layer, AnimationPose& out, PoseBinder& binder, GameObject& root);

  AnimatorStateInfo CurrentInfo(const AnimatorControllerLayer& layer) const { return Info(layer, current_); }
  AnimatorStateInfo NextInfo(const AnimatorControllerLayer& layer) const;
  bool inTransition() const { return transitioning_; }
  int currentState() const { return current_.state; }
  // The current state's length in seconds (1 without a state).
  float CurrentLength(const AnimatorControllerLayer& layer) const;

  float weight = 1.0f;

 private:
  struct Playing {
    int state = -1;
    double time = 0;     // normalized
    bool fresh = true;  // not stepped yet: events at its start time still fire
  };
  struct Request {
    int state;
    float time;
    bool crossFade;
    float seconds;
  };

  static const AnimatorState& StateOf(const AnimatorControllerLayer& layer, int index);
  static float LengthOf(const AnimatorState& state);
  AnimatorStateInfo Info(const AnimatorControllerLayer& layer, const Playing& p) const;
  void ApplyRequest(const AnimatorControllerLayer& layer);
  void Advance(const AnimatorControllerLayer& layer, Playing& p, float dt, std::vector<PlayedSpan>& spans);
  const AnimatorStateTransition* PickTransition(const AnimatorControllerLayer& layer, double before,
                                                const AnimatorParameters& params) const;
  void Begin(const AnimatorControllerLayer& layer, const AnimatorStateTransition& t);
  void StartTowards(int state, float seconds, float offset);
  void Sample(const AnimatorControllerLayer& layer, const Playing& p, AnimationPose& out, PoseBinder& binder) const;

  Playing current_;
  Playing next_;
  bool transitioning_ = false;
  float elapsed_ = 0;
  float duration_ = 0;
  std::optional<Request> request_;
  AnimationPose blendTarget_;  // kept to reuse its storage
};

}  // namespace Engine
