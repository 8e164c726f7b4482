/*
 * Answers name and tag questions by hashing the text and comparing, since the snapshot holds no
 * strings itself.
 */
#include "engine/anim/AnimatorStateInfo.h"

#include "engine/anim/Animator.h"

namespace Engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
  const int hash = Animator::StringToHash(name);
  return hash == shortNameHash || hash == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const { return Animator::StringToHash(tag) == tagHash; }

}  // namespace Engine
