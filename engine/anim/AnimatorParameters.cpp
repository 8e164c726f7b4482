/*
 * Each value carries a copy of its declaration, so resets and type checks work without the
 * controller. Stored names and condition names go through the same hash and meet in Find, a linear
 * search. Holds changes nothing; clearing a used trigger is the separate step ConsumeTriggers.
 */
#include "engine/anim/AnimatorParameters.h"

#include "engine/anim/Animator.h"

namespace Engine {

void AnimatorParameters::Sync(const std::deque<AnimatorControllerParameter>& declared) {
  // Matching is by position: with 3 values held and 5 declared, entries 3 and 4 are added and the
  // live values stay. A different list of parameters therefore needs Clear first.
  for (std::size_t k = values_.size(); k < declared.size(); ++k) {
    Value v;
    v.declared = declared[k];
    v.hash = Animator::StringToHash(v.declared.name);
    v.f = v.declared.defaultFloat, v.i = v.declared.defaultInt, v.b = v.declared.defaultBool;
    values_.push_back(std::move(v));
  }
}

void AnimatorParameters::ResetToDefaults() {
  for (Value& v : values_) v.f = v.declared.defaultFloat, v.i = v.declared.defaultInt, v.b = v.declared.defaultBool;
}

AnimatorParameters::Value* AnimatorParameters::Find(int hash) {
  for (Value& v : values_)
    if (v.hash == hash) return &v;
  return nullptr;
}

bool AnimatorParameters::Holds(const AnimatorCondition& c) const {
  const Value* v = Find(Animator::StringToHash(c.parameter));
  // An unknown parameter fails every mode, IfNot and NotEqual included.
  if (!v) return false;
  const AnimatorControllerParameterType type = v->declared.type;
  const bool isFlag = type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
  const float number = type == AnimatorControllerParameterType::Int ? static_cast<float>(v->i) : v->f;
  switch (c.mode) {
    case AnimatorConditionMode::If: return isFlag && v->b;
    case AnimatorConditionMode::IfNot: return isFlag && !v->b;
    case AnimatorConditionMode::Greater: return !isFlag && number > c.threshold;
    case AnimatorConditionMode::Less: return !isFlag && number < c.threshold;
    case AnimatorConditionMode::Equals: return !isFlag && number == c.threshold;
    case AnimatorConditionMode::NotEqual: return !isFlag && number != c.threshold;
  }
  return false;
}

void AnimatorParameters::ConsumeTriggers(const std::vector<AnimatorCondition>& conditions) {
  for (const AnimatorCondition& c : conditions) {
    Value* v = Find(Animator::StringToHash(c.parameter));
    if (v && v->declared.type == AnimatorControllerParameterType::Trigger) v->b = false;
  }
}

}  // namespace Engine
