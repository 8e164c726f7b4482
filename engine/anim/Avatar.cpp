/*
 * Keeps the bone paths in an array indexed by the bone's number, with each access behind a range
 * check.
 */
#include "engine/anim/Avatar.h"

namespace Engine {
namespace {

// LastBone is the exclusive end; a stray number cast to the enum, such as -1, is refused too.
bool InRange(HumanBodyBones bone) {
  const int i = static_cast<int>(bone);
  return i >= 0 && i < static_cast<int>(HumanBodyBones::LastBone);
}

}  // namespace

void Avatar::SetBonePath(HumanBodyBones bone, std::string path) {
  if (InRange(bone)) bones_[static_cast<std::size_t>(bone)] = std::move(path);
}

void Avatar::ClearBonePath(HumanBodyBones bone) {
  if (InRange(bone)) bones_[static_cast<std::size_t>(bone)].reset();
}

std::optional<std::string> Avatar::BonePath(HumanBodyBones bone) const {
  return InRange(bone) ? bones_[static_cast<std::size_t>(bone)] : std::nullopt;
}

}  // namespace Engine
