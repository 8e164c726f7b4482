// TandemCostumeSetCollection: the studio's cast as a data asset: one entry per character, its name,
// the costume set the avatar wears as it and the scroll that introduces it. An entry's index is the
// character's number; the first half of the list plays on one team, the second half on the other.
// Loaded through the resource manager; held by std::shared_ptr; main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/avatar/AvatarCostumeSet.h"

namespace Plimora {

struct TandemChangeOfCharacterInfo {
  std::string Name;
  std::string CostumeSetPath;  // below AvatarCostumeSet::kFolder
  Engine::Ref<Engine::GameObject> Scroll;
};

struct TandemCostumeSetCollection : Engine::DataAsset {
  static constexpr const char* kPath = "DataAssets/AvatarCostumeData/Tandem/Tandem_CostumeSetsCollection";
  static constexpr const char* kExtension = ".asset";

  std::vector<TandemChangeOfCharacterInfo> tandemCostumeSets;

  const std::vector<TandemChangeOfCharacterInfo>& TandemCostumeSets() const { return tandemCostumeSets; }
};

}  // namespace Plimora
