/*
 * Maps an asset path to its bundle type by leading folder, and a bundle type to its file name or
 * key name.
 */
#include "plimora/core/BundleUtility.h"

#include "engine/assets/AssetPath.h"

namespace Plimora {

const std::vector<std::vector<std::string_view>>& BundleUtility::matchedNames() {
  // The prefixes must be lower case, because they are compared with a lowered path. Position
  // matters too: "Blueprints/MiboTown/Props/Bench" matches entry 1, and 1 + 3 gives Town.
  static const std::vector<std::vector<std::string_view>> names = {{"blueprints/furnitures"}, {"blueprints/mibotown"}};
  return names;
}

BundleTypes BundleUtility::GetMatchedBundleTypes(std::string_view path) {
  const std::string lower = Engine::AssetPath::Key(path);
  const auto& names = matchedNames();
  for (std::size_t k = 0; k < names.size(); ++k) {
    for (std::string_view prefix : names[k])
      if (lower.starts_with(prefix)) return static_cast<BundleTypes>(k + 3);
  }
  return BundleTypes::Default;
}

std::string_view BundleUtility::GetAssetBundleName(BundleTypes type) {
  const auto index = static_cast<std::int32_t>(type);
  // Checked before indexing, since a cast can produce a value that is no enumerator.
  if (index < 0 || index >= static_cast<std::int32_t>(AllAssetBundleFileNames.size())) return {};
  return AllAssetBundleFileNames[index];
}

std::string_view BundleUtility::KeyFolder(BundleTypes type) {
  switch (type) {
    case BundleTypes::Base: return "base";
    case BundleTypes::Scenes: return "scenes";
    case BundleTypes::Default: return "default";
    case BundleTypes::Home: return "home";
    case BundleTypes::Town: return "town";
  }
  return {};
}

}  // namespace Plimora
