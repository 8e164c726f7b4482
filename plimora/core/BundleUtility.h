// BundleUtility: the path rule that picks the downloaded bundle of an asset path, and the names of
// the bundles, for code that must not create the resource service to ask. Static; any thread.
//
//   if (Plimora::BundleUtility::GetMatchedBundleTypes("Blueprints/Furnitures/Bed") == BundleTypes::Home) ...
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Plimora {

// The downloaded bundles; the value is also the bundle's index in the backend's resource list.
enum class BundleTypes : std::int32_t { Base = 0, Scenes = 1, Default = 2, Home = 3, Town = 4 };

class BundleUtility {
 public:
  // Entry k holds the path prefixes of bundle type k + 3 (compared without case).
  static const std::vector<std::vector<std::string_view>>& matchedNames();
  static constexpr std::array<std::string_view, 3> ResourceBundleNames = {"Default", "Home", "Town"};
  static constexpr std::array<std::string_view, 5> AllAssetBundleFileNames = {
      "base", "scenes", "resources_default", "resources_home", "resources_town"};

  // The first entry of matchedNames with a prefix the path begins with; Default when none.
  static BundleTypes GetMatchedBundleTypes(std::string_view path);
  // The bundle's file name; empty for a value outside the five.
  static std::string_view GetAssetBundleName(BundleTypes type);
  // The lower-case type name that bundle keys carry ("default", "home").
  static std::string_view KeyFolder(BundleTypes type);
};

}  // namespace Plimora
