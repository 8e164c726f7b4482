// Avatar: how an Animator's skeleton maps onto the human bones: whether it is humanoid, and for
// each HumanBodyBones id the path of its transform below the animator's object. An asset held by
// std::shared_ptr. Main thread only.
//
//   auto avatar = std::make_shared<Engine::Avatar>("Body", true);
//   avatar->SetBonePath(Engine::HumanBodyBones::Hips, "Skeleton/Hips");
//   animator->SetAvatar(avatar);
//   Engine::Transform* hips = animator->GetBoneTransform(Engine::HumanBodyBones::Hips);
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/anim/HumanBodyBones.h"
#include "engine/core/Object.h"

namespace Engine {

class Avatar : public Object {
 public:
  explicit Avatar(std::string name = "", bool isHuman = false) : Object(std::move(name)), isHuman_(isHuman) {}

  bool isHuman() const { return isHuman_; }
  bool isValid() const { return true; }
  // "" names the animator's own object. Bones outside 0..54 are ignored.
  void SetBonePath(HumanBodyBones bone, std::string path);
  void ClearBonePath(HumanBodyBones bone);
  // Nothing for an unmapped bone.
  std::optional<std::string> BonePath(HumanBodyBones bone) const;

 private:
  bool isHuman_;
  std::array<std::optional<std::string>, 55> bones_;
};

}  // namespace Engine
