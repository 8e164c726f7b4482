/*
 * Runs one layer's state machine and turns its place in time into a pose. Step applies the pending
 * request, advances the current state and, in a transition, the next one, then either carries the
 * blend on or looks for a transition to start; Evaluate samples what Step left. Times count in
 * lengths of the state, so 2.25 is a quarter into the third pass, and a state below 0 means
 * nothing plays.
 */
#include "engine/anim/AnimatorLayerPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"

namespace Engine {
namespace {

// Whether a transition's exit time lies in the stretch (before, now] of the source state.
bool ExitTimeMet(const AnimatorStateTransition& t, double before, double now, bool loop) {
  if (!t.hasExitTime) return true;
  if (loop && t.exitTime < 1.0f) {
    // With exitTime 0.75, a step from 1.5 to 1.8 gives floor(1.05) + 0.75 = 1.75, inside the
    // stretch. The next, from 1.8 to 1.9, gives 1.75 again, now behind it, so the exit is offered
    // once in that pass.
    const double last = std::floor(now - t.exitTime) + t.exitTime;  // the latest pass's exit point
    return last >= 0 && last > before && last <= now;
  }
  // Stays true once passed, so a transition whose conditions hold later can still be taken.
  return now >= t.exitTime;
}

}  // namespace

const AnimatorState& AnimatorLayerPlayer::StateOf(const AnimatorControllerLayer& layer, int index) {
  return layer.states[static_cast<std::size_t>(index)];
}

float AnimatorLayerPlayer::LengthOf(const AnimatorState& state) {
  const float length = state.motion ? state.motion->length() : 0.0f;
  // Advance divides by this, so a state without motion or with an empty clip counts as 1 s long.
  return length > 0.0f ? length : 1.0f;
}

float AnimatorLayerPlayer::CurrentLength(const AnimatorControllerLayer& layer) const {
  return current_.state >= 0 ? LengthOf(StateOf(layer, current_.state)) : 1.0f;
}

void AnimatorLayerPlayer::Reset(const AnimatorControllerLayer& layer) {
  current_ = {layer.FindState(layer.defaultState), 0, true};
  next_ = {};
  transitioning_ = false;
  request_.reset();
}

void AnimatorLayerPlayer::RequestPlay(int state, float normalizedTime) { request_ = {state, normalizedTime, false, 0}; }

void AnimatorLayerPlayer::RequestCrossFade(int state, float seconds, float normalizedOffset) {
  request_ = {state, normalizedOffset, true, seconds};
}

void AnimatorLayerPlayer::ApplyRequest(const AnimatorControllerLayer& layer) {
  if (!request_) return;
  const Request r = *request_;
  // Cleared before the checks, so an unusable request is dropped rather than tried again at the
  // next step.
  request_.reset();
  if (r.state < 0 || r.state >= static_cast<int>(layer.states.size())) return;
  const bool unset = std::isinf(r.time) && r.time < 0;
  const float start = unset ? 0.0f : r.time;
  if (r.crossFade && current_.state >= 0) return StartTowards(r.state, r.seconds, start);
  // Play without a time leaves the running state alone; during a transition it drops the blend and
  // restarts that state at 0.
  if (unset && r.state == current_.state && !transitioning_) return;
  current_ = {r.state, start, true};
  transitioning_ = false;
}

void AnimatorLayerPlayer::StartTowards(int state, float seconds, float offset) {
  next_ = {state, offset, true};
  // Switching at once here also keeps duration_ above 0 while transitioning_ is set.
  if (seconds <= 0.0f) {
    current_ = next_;
    transitioning_ = false;
    return;
  }
  transitioning_ = true;
  elapsed_ = 0;
  duration_ = seconds;
}

void AnimatorLayerPlayer::Advance(const AnimatorControllerLayer& layer, Playing& p, float dt,
                                  std::vector<PlayedSpan>& spans) {
  const AnimatorState& s = StateOf(layer, p.state);
  const double before = p.time;
  // A 2 s state at speed 1 gains 0.25 for a dt of 0.5.
  p.time += static_cast<double>(dt) * s.speed / LengthOf(s);
  if (s.motion) spans.push_back({s.motion, before, p.time, s.loop, p.fresh});
  p.fresh = false;
}

const AnimatorStateTransition* AnimatorLayerPlayer::PickTransition(const AnimatorControllerLayer& layer, double before,
                                                                   const AnimatorParameters& params) const {
  const AnimatorState& s = StateOf(layer, current_.state);
  auto usable = [&](const AnimatorStateTransition& t) {
    if (!t.hasExitTime && t.conditions.empty()) return false;  // would fire on every step
    if (layer.FindState(t.destination) < 0) return false;
    for (const AnimatorCondition& c : t.conditions)
      if (!params.Holds(c)) return false;
    return ExitTimeMet(t, before, current_.time, s.loop);
  };
  // Any-state transitions go before the state's own; within a list the first usable one wins.
  for (const AnimatorStateTransition& t : layer.anyStateTransitions)
    if ((t.canTransitionToSelf || layer.FindState(t.destination) != current_.state) && usable(t)) return &t;
  for (const AnimatorStateTransition& t : s.transitions)
    if (usable(t)) return &t;
  return nullptr;
}

void AnimatorLayerPlayer::Begin(const AnimatorControllerLayer& layer, const AnimatorStateTransition& t) {
  // Reads the source's length before StartTowards can replace current_: 0.25 of 2 s gives 0.5 s.
  const float seconds = t.hasFixedDuration ? t.duration : t.duration * LengthOf(StateOf(layer, current_.state));
  StartTowards(layer.FindState(t.destination), seconds, t.offset);
}

void AnimatorLayerPlayer::Step(const AnimatorControllerLayer& layer, float dt, AnimatorParameters& params,
                               std::vector<PlayedSpan>& spans) {
  ApplyRequest(layer);
  if (current_.state < 0 || current_.state >= static_cast<int>(layer.states.size())) return;
  const double before = current_.time;
  Advance(layer, current_, dt, spans);
  if (transitioning_) {
    Advance(layer, next_, dt, spans);
    elapsed_ += dt;
    if (elapsed_ >= duration_) {
      current_ = next_;
      transitioning_ = false;
    }
    // No transition is looked for while one runs, nor in the step that ends it.
    return;
  }
  if (const AnimatorStateTransition* t = PickTransition(layer, before, params)) {
    // Only the transition taken consumes its triggers; one tested and refused leaves them set.
    params.ConsumeTriggers(t->conditions);
    Begin(layer, *t);
  }
}

void AnimatorLayerPlayer::Sample(const AnimatorControllerLayer& layer, const Playing& p, AnimationPose& out,
                                 PoseBinder& binder) const {
  if (p.state < 0) return;
  const AnimatorState& s = StateOf(layer, p.state);
  if (!s.motion) return;
  // Looping, 2.25 gives 0.25 and -0.25 gives 0.75, so a negative speed plays backwards. Otherwise
  // 1.3 is held at 1, the last pose.
  const double cycle = s.loop ? p.time - std::floor(p.time) : std::clamp(p.time, 0.0, 1.0);
  out.AddClip(*s.motion, static_cast<float>(cycle * s.motion->length()), binder);
}

// Expects `out` to come in empty, since Sample only adds to it. With 0.1 s of a 0.4 s blend gone,
// the target weighs 0.25.
void AnimatorLayerPlayer::Evaluate(const AnimatorControllerLayer& layer, AnimationPose& out, PoseBinder& binder,
                                   GameObject& root) {
  Sample(layer, current_, out, binder);
  if (!transitioning_) return;
  blendTarget_.Clear();
  Sample(layer, next_, blendTarget_, binder);
  out.BlendTowards(blendTarget_, duration_ > 0 ? elapsed_ / duration_ : 1.0f, binder, root);
}

AnimatorStateInfo AnimatorLayerPlayer::NextInfo(const AnimatorControllerLayer& layer) const {
  return transitioning_ ? Info(layer, next_) : AnimatorStateInfo{};
}

AnimatorStateInfo AnimatorLayerPlayer::Info(const AnimatorControllerLayer& layer, const Playing& p) const {
  AnimatorStateInfo info;
  if (p.state < 0 || p.state >= static_cast<int>(layer.states.size())) return info;
  const AnimatorState& s = StateOf(layer, p.state);
  info.shortNameHash = Animator::StringToHash(s.name);
  info.fullPathHash = Animator::StringToHash(layer.name + "." + s.name);
  info.tagHash = Animator::StringToHash(s.tag);
  info.normalizedTime = static_cast<float>(p.time);
  // The length as played: 2 s at speed -2 gives 1 s. Speed 0 leaves it unscaled, avoiding a
  // division by zero.
  info.length = LengthOf(s) / (s.speed != 0.0f ? std::fabs(s.speed) : 1.0f);
  info.speed = s.speed;
  info.loop = s.loop;
  return info;
}

}  // namespace Engine
