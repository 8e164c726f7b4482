/*
 * Keeps a list of named clip states and, on each Step, samples the enabled ones, poses the object
 * and fires the events the step passed. Play and Stop change only flags and times; the pose
 * changes in StepState alone. OnEnable registers with AnimationDriver and may start the default
 * clip, while OnDisable only unregisters, so a state that was playing keeps its time and its
 * enabled flag.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationDriver.h"
#include "engine/anim/EventDispatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace Engine {

// binder_ is not copied, so the copy begins with a fresh one.
Animation::Animation(const Animation& other)
    : Behaviour(other),
      clip_(other.clip_),
      playAutomatically_(other.playAutomatically_),
      wrapMode_(other.wrapMode_),
      states_(other.states_) {
  for (AnimationState& s : states_) s.enabled = false, s.time = 0.0f;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string newName) {
  if (!clip) return;
  if (AnimationState* existing = GetState(newName)) {
    // Only the clip changes: time, speed, wrap mode and the enabled flag stay, so a playing state
    // goes on at the same time in the new clip.
    existing->clip = std::move(clip);
    return;
  }
  // Growing the vector can move the states, so pointers from GetState must not be kept across this
  // call.
  AnimationState& s = states_.emplace_back();
  s.name = std::move(newName);
  s.clip = std::move(clip);
}

void Animation::RemoveClip(std::string_view name) {
  // clip_ is left alone, so Play() can add the default clip again after its removal.
  std::erase_if(states_, [name](const AnimationState& s) { return s.name == name; });
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
  for (const AnimationState& s : states_)
    if (s.name == name) return s.clip;
  return nullptr;
}

AnimationState* Animation::GetState(std::string_view name) {
  for (AnimationState& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

bool Animation::Play() {
  if (!clip_) return false;
  // Matches the clip itself, not its name, so a default clip added under another name plays
  // through that state.
  for (const AnimationState& s : states_)
    if (s.clip == clip_) return Play(s.name);
  AddClip(clip_, clip_->name());
  return Play(clip_->name());
}

bool Animation::Play(std::string_view name) {
  AnimationState* target = GetState(name);
  if (!target) {
    Debug::LogWarning("Animation.Play: the animation state '" + std::string(name) + "' could not be found on '" +
                      (gameObject() ? gameObject()->name() : std::string()) + "'");
    return false;
  }
  for (AnimationState& s : states_)
    if (&s != target && s.enabled) s.enabled = false, s.time = 0.0f;
  target->enabled = true;
  return true;
}

void Animation::Stop() {
  for (AnimationState& s : states_) s.enabled = false, s.time = 0.0f;
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = GetState(name)) s->enabled = false, s->time = 0.0f;
}

bool Animation::IsPlaying(std::string_view name) const {
  for (const AnimationState& s : states_)
    if (s.name == name) return s.enabled;
  return false;
}

bool Animation::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.enabled; });
}

// The state's own mode wins, then the clip's, then the component's, then Once. The state must have
// a clip, which Step checks.
WrapMode Animation::EffectiveWrap(const AnimationState& s) const {
  if (s.wrapMode != WrapMode::Default) return s.wrapMode;
  if (s.clip->wrapMode() != WrapMode::Default) return s.clip->wrapMode();
  return wrapMode_ != WrapMode::Default ? wrapMode_ : WrapMode::Once;
}

void Animation::StepState(AnimationState& s, float deltaTime) {
  const float length = s.length();
  const float before = s.time;
  s.time += deltaTime * s.speed;
  const WrapMode wrap = EffectiveWrap(s);
  const bool loops = wrap == WrapMode::Loop || wrap == WrapMode::PingPong;
  // s.time keeps growing while looping; only the sampling time is folded. At 2.5 s in a 2 s clip,
  // Loop samples 0.5 and PingPong 1.5.
  float at = std::min(s.time, length);
  if (wrap == WrapMode::Loop) at = length > 0 ? std::fmod(s.time, length) : 0.0f;
  if (wrap == WrapMode::PingPong) at = length > 0 ? Mathf::PingPong(s.time, length) : 0.0f;

  GameObject& root = *gameObject();
  AnimationPose pose;
  pose.AddClip(*s.clip, at, binder_);
  binder_.Apply(root, pose);
  // Once: the last pose stays, the state stops and rewinds.
  const bool finished = !loops && wrap != WrapMode::ClampForever && s.time >= length;
  // Event receivers may remove or replace the state, so this copy keeps the clip alive. The range
  // is computed before the rewind clears s.time, and s is not touched once events fire.
  const std::shared_ptr<AnimationClip> clip = s.clip;
  const double from = length > 0 ? before / length : 0.0, to = length > 0 ? s.time / length : 0.0;
  if (finished) s.enabled = false, s.time = 0.0f;
  FireClipEvents(root, *clip, from, to, loops, before == 0.0f);
}

void Animation::Step(float deltaTime) {
  if (!gameObject()) return;
  // Goes by index and rereads the size, since an event receiver may add or remove states during
  // the loop.
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (!states_[i].enabled || !states_[i].clip) continue;
    StepState(states_[i], deltaTime);
  }
}

void Animation::OnEnable() {
  AnimationDriver::Add(this);
  if (playAutomatically_ && clip_) Play();
}

void Animation::OnDisable() { AnimationDriver::Remove(this); }

}  // namespace Engine
