// TemplateHomeData and TemplateHomeGroup: the template homes packaged with the app, in display
// order, each naming the text asset of its home's scene file and its list icon. The group is a data
// asset loaded as "DataAssets/TwinHomeGroup" (".asset"). Plain records; main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/render/Sprite.h"

namespace Plimora {

struct TemplateHomeData {
  std::string Key;
  // Loaded with ResourceManager::Load(JsonPath, ".json").
  std::string JsonPath;
  std::shared_ptr<Engine::Sprite> Icon;
};

class TemplateHomeGroup : public Engine::DataAsset {
 public:
  static constexpr const char* kPath = "DataAssets/TwinHomeGroup";

  TemplateHomeGroup() = default;
  TemplateHomeGroup(const TemplateHomeGroup& other) = default;

  std::vector<::Plimora::TemplateHomeData> TemplateHomeData;
};

}  // namespace Plimora
