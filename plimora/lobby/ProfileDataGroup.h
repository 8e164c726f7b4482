// ProfileDataGroup: the built-in set of profile pictures the user chooses from
// ("_Local/DataAssets/ProfileDataGroup"), in the order the picker shows them: the built-in pictures
// "_Local/Sprites/Profile/Profile01" to "16". Registered in code; the asset is held by
// std::shared_ptr and its textures are shared with the cells that show them. Main thread only.
//
//   auto set = ResourceManager::Load<ProfileDataGroup>(ProfileDataGroup::kPath, ".asset");
#pragma once

#include <memory>
#include <string>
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
  static constexpr const char* kPictureFolder = "_Local/Sprites/Profile/Profile";
  static constexpr int kPictureCount = 16;

  std::vector<ProfileData> ProfileDatas;

  // Registers the built-in set under kPath; a missing picture is logged and left out.
  static void Register();
  // The picture of the set numbered from 1.
  static std::string PicturePath(int number);
};

}  // namespace Plimora
