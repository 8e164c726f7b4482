/*
 * Registers a callback under kPath that builds the picture set from consecutively numbered paths.
 */
#include "plimora/lobby/ProfileDataGroup.h"

#include <cstdio>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Plimora {

std::string ProfileDataGroup::PicturePath(int number) {
  char path[64];
  // Two digits with a leading zero: 1 ends in Profile01, 16 in Profile16.
  std::snprintf(path, sizeof path, "%s%02d", kPictureFolder, number);
  return path;
}

void ProfileDataGroup::Register() {
  Engine::Resources::RegisterAsset(kPath, [] {
    auto group = std::make_shared<ProfileDataGroup>();
    group->SetName("ProfileDataGroup");
    for (int number = 1; number <= kPictureCount; ++number) {
      const std::string path = PicturePath(number);
      if (auto picture = Engine::Resources::Load<Engine::Texture2D>(path)) {
        // A gap closes up: without picture 3, picture 4 lands at index 2.
        group->ProfileDatas.push_back({picture});
      } else {
        Engine::Debug::LogError("[ProfileDataGroup] no picture " + path);
      }
    }
    return group;
  });
}

}  // namespace Plimora
