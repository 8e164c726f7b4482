// AvatarAnimationGroup: the emotes the body can play, a data asset made with the app's content and
// listed by the emote picker. Each entry's name is an animator state of the body; a mission emote
// also points at the mission it counts towards. Read from a data file once Register() has named the
// type; a mission is named by its resource path. Entries held by std::shared_ptr; main thread only.
//
//   {"type": "AvatarAnimationGroup", "value": {"Animations": [
//       {"Name": "Wave", "Id": 1}, {"Name": "Clap", "Id": 2, "mission": "DataAssets/Missions/Clap"}]}}
#pragma once

#include <memory>
#include <vector>

#include "plimora/avatar/AvatarItemGroup.h"

namespace Plimora {

class Mission;

struct AvatarAnimation : IconData {};

struct MissionAvatarAnimation : AvatarAnimation {
  std::shared_ptr<Mission> mission;
};

struct AvatarAnimationGroup : Engine::DataAsset {
  std::vector<std::shared_ptr<AvatarAnimation>> Animations;

  // Names the type for data files; again after every engine reset, which forgets it.
  static void Register();
};

}  // namespace Plimora
