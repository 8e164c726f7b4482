// The live parameter values of one Animator, looked up by name hash, and the test of transition
// conditions against them. Internal to engine/anim; main thread only.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/anim/RuntimeAnimatorController.h"

namespace Engine {

class AnimatorParameters {
 public:
  struct Value {
    AnimatorControllerParameter declared;
    int hash = 0;
    float f = 0.0f;
    int i = 0;
    bool b = false;  // bools and triggers
  };

  // Takes the controller's parameters not yet known, at their defaults.
  void Sync(const std::deque<AnimatorControllerParameter>& declared);
  void ResetToDefaults();
  void Clear() { values_.clear(); }
  // Null when no parameter has this hash.
  Value* Find(int hash);
  const Value* Find(int hash) const { return const_cast<AnimatorParameters*>(this)->Find(hash); }
  std::vector<Value>& values() { return values_; }
  const std::vector<Value>& values() const { return values_; }

  bool Holds(const AnimatorCondition& condition) const;
  // Clears the triggers the conditions name.
  void ConsumeTriggers(const std::vector<AnimatorCondition>& conditions);

 private:
  std::vector<Value> values_;
};

}  // namespace Engine
