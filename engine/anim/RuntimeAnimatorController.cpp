/*
 * Builds and searches the parts of a controller: parameters, layers, states and transitions. The
 * Add functions append an element with its defaults and return it for the caller to fill in.
 * States are referred to by name, so a transition's source has to be added before the transition,
 * while its destination is not looked up here.
 */
#include "engine/anim/RuntimeAnimatorController.h"

#include <algorithm>
#include <cassert>

#include "engine/anim/Animator.h"

namespace Engine {

int AnimatorControllerParameter::nameHash() const { return Animator::StringToHash(name); }

AnimatorState& AnimatorControllerLayer::AddState(std::string stateName, std::shared_ptr<AnimationClip> clip) {
  // Copied before stateName is moved from below.
  if (defaultState.empty()) defaultState = stateName;
  AnimatorState& s = states.emplace_back();
  s.name = std::move(stateName);
  s.motion = std::move(clip);
  // Taken from the clip once; a later change to the clip's looping does not reach the state.
  // Without a clip it is false.
  s.loop = s.motion && s.motion->isLooping();
  return s;
}

AnimatorStateTransition& AnimatorControllerLayer::AddTransition(std::string_view from, std::string destination) {
  const int index = FindState(from);
  assert(index >= 0 && "AddTransition: the source state must be added first");
  AnimatorStateTransition& t = states[static_cast<std::size_t>(index)].transitions.emplace_back();
  t.destination = std::move(destination);
  return t;
}

AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(std::string destination) {
  AnimatorStateTransition& t = anyStateTransitions.emplace_back();
  t.destination = std::move(destination);
  return t;
}

// A linear search; when names repeat, the first state added wins.
int AnimatorControllerLayer::FindState(std::string_view stateName) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

// Accepts the hash of the short name or of the layer-qualified one, such as "Idle" or "Base
// Layer.Idle".
int AnimatorControllerLayer::FindStateByHash(int hash) const {
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (Animator::StringToHash(states[i].name) == hash || Animator::StringToHash(name + "." + states[i].name) == hash)
      return static_cast<int>(i);
  }
  return -1;
}

AnimatorControllerParameter& RuntimeAnimatorController::AddParameter(std::string name,
                                                                    AnimatorControllerParameterType type) {
  AnimatorControllerParameter& p = parameters_.emplace_back();
  p.name = std::move(name);
  p.type = type;
  return p;
}

AnimatorControllerLayer& RuntimeAnimatorController::AddLayer(std::string name) {
  AnimatorControllerLayer& layer = layers_.emplace_back();
  layer.name = std::move(name);
  return layer;
}

// Clips are told apart by pointer, not by name, so two clips with one name are both listed.
std::vector<std::shared_ptr<AnimationClip>> RuntimeAnimatorController::animationClips() const {
  std::vector<std::shared_ptr<AnimationClip>> clips;
  for (const auto& layer : layers_)
    for (const auto& state : layer.states)
      if (state.motion && std::find(clips.begin(), clips.end(), state.motion) == clips.end())
        clips.push_back(state.motion);
  return clips;
}

}  // namespace Engine
