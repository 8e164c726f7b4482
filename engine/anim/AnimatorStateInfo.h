// AnimatorStateInfo: a snapshot of the state a layer of an Animator plays (names by hash, time
// normalized to the state's length, length in seconds, speed, looping). A value type; any thread.
#pragma once

#include <string_view>

namespace Engine {

struct AnimatorStateInfo {
  int shortNameHash = 0;  // StringToHash of the state's name
  int fullPathHash = 0;   // StringToHash of "<layer name>.<state name>"
  int tagHash = 0;
  // Passes so far: the integer part counts completed loops; keeps growing past 1 without looping.
  float normalizedTime = 0.0f;
  float length = 0.0f;  // seconds of one pass at the state's speed
  float speed = 1.0f;
  float speedMultiplier = 1.0f;
  bool loop = false;

  int nameHash() const { return fullPathHash; }
  // The short name or the full path.
  bool IsName(std::string_view name) const;
  bool IsTag(std::string_view tag) const;
};

}  // namespace Engine
