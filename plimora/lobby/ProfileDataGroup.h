// ProfileDataGroup: the built-in set of profile pictures the user chooses from
// ("_Local/DataAssets/ProfileDataGroup"), in the order the picker shows them. Registered in code;
// the asset is held by std::shared_ptr and its textures are shared with the cells that show them.
// Main thread only.
//
//   auto set = ResourceManager::Load<ProfileDataGroup>(ProfileDataGroup::kPath, ".asset");
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/render/Texture2D.h"

namespace Plimora {

struct ProfileData {
  std::shared_ptr<Engine::Texture2D> ProfileSprite;
};

class ProfileDataGroup : public Engine::DataAsset {
 public:
  static constexpr const char* kPath = "_Local/DataAssets/ProfileDataGroup";
  static constexpr int kPictureCount = 16;
  static constexpr int kPictureSize = 128;

  std::vector<ProfileData> ProfileDatas;

  // Registers the built-in set under kPath.
  static void Register();
};

}  // namespace Plimora
