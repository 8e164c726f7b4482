// RuntimeAnimatorController: the state machines an Animator runs: parameters (bool, float,
// integer, trigger), layers of named states (clip, speed, loop) and the transitions between them
// (conditions on parameters, exit time, blend duration), plus transitions from any state. An
// asset held by std::shared_ptr; several animators may run one controller. References returned
// by the Add functions stay valid as more is added. Main thread only.
//
//   auto body = std::make_shared<Engine::RuntimeAnimatorController>("Body");
//   body->AddParameter("Run", Engine::AnimatorControllerParameterType::Bool);
//   auto& base = body->AddLayer("Base Layer");
//   base.AddState("Idle", idleClip).loop = true;
//   base.AddState("Run", runClip).loop = true;
//   base.AddTransition("Idle", "Run").conditions = {{Engine::AnimatorConditionMode::If, "Run"}};
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"

namespace Engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0.0f;
  int defaultInt = 0;
  bool defaultBool = false;
  int nameHash() const;
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
};

struct AnimatorStateTransition {
  std::string destination;  // a state of the same layer
  std::vector<AnimatorCondition> conditions;  // all must hold; triggers among them are consumed
  bool hasExitTime = false;
  // Normalized time of the source state; below 1 on a looping state it is met on every pass.
  float exitTime = 0.75f;
  float duration = 0.25f;  // seconds, or of the source state's length without hasFixedDuration
  bool hasFixedDuration = true;
  float offset = 0.0f;  // normalized start time in the destination
  bool canTransitionToSelf = true;  // transitions from any state only
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> motion;  // may be null: an empty state lasting one second
  float speed = 1.0f;
  bool loop = false;
  std::string tag;
  std::deque<AnimatorStateTransition> transitions;
};

struct AnimatorControllerLayer {
  std::string name;
  float defaultWeight = 1.0f;
  std::deque<AnimatorState> states;
  std::string defaultState;  // the first state added, unless set
  std::deque<AnimatorStateTransition> anyStateTransitions;

  AnimatorState& AddState(std::string stateName, std::shared_ptr<AnimationClip> clip = nullptr);
  // The transition is added to `from`, which must exist.
  AnimatorStateTransition& AddTransition(std::string_view from, std::string destination);
  AnimatorStateTransition& AddAnyStateTransition(std::string destination);
  // -1 when there is no such state.
  int FindState(std::string_view stateName) const;
  int FindStateByHash(int hash) const;
};

class RuntimeAnimatorController : public Object {
 public:
  explicit RuntimeAnimatorController(std::string name = "") : Object(std::move(name)) {}

  AnimatorControllerParameter& AddParameter(std::string name, AnimatorControllerParameterType type);
  const std::deque<AnimatorControllerParameter>& parameters() const { return parameters_; }

  // The first layer added is the base layer; its weight is always 1.
  AnimatorControllerLayer& AddLayer(std::string name);
  const std::deque<AnimatorControllerLayer>& layers() const { return layers_; }
  std::deque<AnimatorControllerLayer>& layers() { return layers_; }

  // Every clip of every state, each once, in layer and state order.
  std::vector<std::shared_ptr<AnimationClip>> animationClips() const;

 protected:
  std::deque<AnimatorControllerParameter> parameters_;
  std::deque<AnimatorControllerLayer> layers_;
};

}  // namespace Engine
