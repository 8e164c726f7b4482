// AssetTagTypeData: the badge pictures of the shop's items: the new-item badge and one picture per
// asset tag code. A built-in data asset ("_Local/DataAssets/AssetTagTypeData"), loaded on first use
// and kept; main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/render/Sprite.h"
#include "plimora/core/ResourceManager.h"

namespace Plimora {

struct AssetTagTypeData : Engine::DataAsset {
  static constexpr const char* kPath = "_Local/DataAssets/AssetTagTypeData";

  struct TagIcon {
    std::string code;
    std::shared_ptr<Engine::Sprite> icon;
  };

  std::shared_ptr<Engine::Sprite> newIcon;
  std::vector<TagIcon> tagIcons;

  // Null when the content holds no such asset; looked up again then, so a later registration counts.
  static AssetTagTypeData* Instance() {
    std::shared_ptr<AssetTagTypeData>& held = Held();
    if (!held) held = ResourceManager::Load<AssetTagTypeData>(kPath, ".asset");
    return held.get();
  }
  // Tests replace the content between runs.
  static void TEST_Forget() { Held().reset(); }

  const std::shared_ptr<Engine::Sprite>& GetNewIcon() const { return newIcon; }
  std::shared_ptr<Engine::Sprite> GetIcon(const std::string& code) const {
    for (const TagIcon& tag : tagIcons)
      if (tag.code == code) return tag.icon;
    return nullptr;
  }

 private:
  static std::shared_ptr<AssetTagTypeData>& Held() {
    static std::shared_ptr<AssetTagTypeData> held;
    return held;
  }
};

}  // namespace Plimora
