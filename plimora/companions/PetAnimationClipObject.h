// PetAnimationClipObject: the built-in clip table of the pet chat
// ("_Local/DataAssets/PetData/PetAnimationClipObject"): for each animation hint an answer may carry,
// the pet model's clips that act it out; the pet plays the state of one clip's name. Registered in
// code; held by std::shared_ptr. Main thread only.
//
//   auto table = Engine::Resources::Load<PetAnimationClipObject>(PetAnimationClipObject::kPath);
//   if (const PetAnimationClipInfo* info = table->FindLast("happy")) animator->Play(info->clip[0]->name());
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/DataAsset.h"

namespace Plimora {

struct PetAnimationClipInfo {
  std::string name;
  std::vector<std::shared_ptr<Engine::AnimationClip>> clip;
};

class PetAnimationClipObject : public Engine::DataAsset {
 public:
  static constexpr const char* kPath = "_Local/DataAssets/PetData/PetAnimationClipObject";

  std::vector<PetAnimationClipInfo> petAnimationClipList;

  // The last entry whose name in lower case is hint, or null.
  const PetAnimationClipInfo* FindLast(std::string_view hint) const;

  // Registers the table over the pet model's own clips; again is harmless.
  static void Register();
};

}  // namespace Plimora
