// TivraShortsEmotion: the shorts booth's emotions, a data asset of the downloaded default bundle: named
// groups of emotions, each with its thumbnail and the clip the avatar plays. Pictures and clips are
// named by their bundle paths and looked up when shown or played. Shared by its loaders; main thread.
//
//   auto emotions = ResourceManager::Load<TivraShortsEmotion>(TivraShortsEmotion::kPath, ".asset");
//   std::shared_ptr<Engine::AnimationClip> clip = emotions->emotionList[0].emotions[0].LoadClip();
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"

namespace Engine {
class AnimationClip;
}

namespace Plimora {

struct TivraShortEmotionInfo {
  std::string name;
  std::string thumbnameImage;  // the thumbnail's sprite path
  std::string animationClip;   // the clip's path, without ".anim"

  // The clip from the bundle; null when the bundle has none of that path.
  std::shared_ptr<Engine::AnimationClip> LoadClip() const;
  bool operator==(const TivraShortEmotionInfo&) const = default;
};

struct TivraShortEmotionType {
  std::string name;  // the group's title
  std::vector<TivraShortEmotionInfo> emotions;
};

class TivraShortsEmotion : public Engine::DataAsset {
 public:
  static constexpr const char* kPath = "DataAssets/TivraShorts/TivraShortsEmotion";

  std::vector<TivraShortEmotionType> emotionList;

  // The shipped groups.
  static std::shared_ptr<TivraShortsEmotion> Make();
  // The shipped asset from the default bundle; an empty one when it is missing (logged).
  static std::shared_ptr<TivraShortsEmotion> Load();
};

}  // namespace Plimora
