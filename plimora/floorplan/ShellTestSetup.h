// ShellTestSetup: what a test, fuzz target or benchmark needs before it builds a twin-home shell: the
// templates registered as the client registers them, and the shipped default and home bundles
// served from their source folders. Not used by the product. Main thread.
#pragma once

#include <filesystem>
#include <utility>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/BundleFile.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/editing/HomeBlueprints.h"
#include "plimora/editing/TownWarpBlueprint.h"
#include "plimora/floorplan/TwinHomeBlueprints.h"
#include "plimora/space/SpaceBlueprints.h"

namespace Plimora::ShellTestSetup {

inline void RegisterTemplates() {
  ZARARezaz::SpaceBlueprints::Register();
  TwinHomeBlueprints::Register();
  TownWarpBlueprint::Register();
  HomeBlueprints::Register();
}

// `sources` holds the bundles' source folders ("default", "home").
inline Engine::Status ServeShippedBundles(const std::filesystem::path& sources) {
  for (auto [type, folder] : {std::pair{BundleTypes::Default, "default"}, {BundleTypes::Home, "home"}}) {
    auto contents = Engine::BundleBuilder::ReadFolder(sources / folder);
    if (!contents) return contents.status();
    auto bundle = Engine::AssetBundle::LoadFromMemory(Engine::BundleFile::Write(*contents));
    if (!bundle) return bundle.status();
    ResourceManager::TEST_SetAssetBundle(type, *bundle);
  }
  return {};
}

}  // namespace Plimora::ShellTestSetup
