// GroundScreensTesting: serves the ground screens' templates (the name tag and the settings panel)
// as the default bundle would carry them, for tests whose fixture ships no default bundle. Tests
// only; main thread.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleTesting.h"
#include "engine/assets/BundleBuilder.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/editing/GroundBlueprints.h"

namespace Plimora::Testing {

inline void ServeGroundScreens(const std::filesystem::path& folder) {
  GroundBlueprints::Register();
  Engine::WriteFile(folder / "ground/bundle.json",
                    R"({"bundle": "resources_default", "prefix": "assets/plimoraresources/default/bundle/",
                        "assets": [], "blueprints": [{"builder": "Blueprints/UI/GroundBlueTitleUI"},
                                                     {"builder": "Blueprints/UI/GroundSettingUI"}]})");
  Engine::Result<Engine::Bytes> file = Engine::BundleBuilder::BuildFromFolder(folder / "ground");
  ASSERT_TRUE(file) << file.status().ToString();
  auto bundle = Engine::AssetBundle::LoadFromMemory(*file);
  ASSERT_TRUE(bundle) << bundle.status().ToString();
  ResourceManager::TEST_SetAssetBundle(BundleTypes::Default, *bundle);
}

}  // namespace Plimora::Testing
