// BundleTesting: the default bundle as it ships, read from its source folder (PLIMORA_DEFAULT_BUNDLES)
// with the builders the app registers, and handed to the resource manager as a finished download
// would. Tests that need a path the shipped bundle lacks add it to the contents first. Tests only.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/ui/PanelBlueprints.h"

namespace Plimora::UI::Testing {

inline Engine::BundleFile::Contents ShippedDefaultBundleContents() {
  auto contents = Engine::BundleBuilder::ReadFolder(std::filesystem::path(PLIMORA_DEFAULT_BUNDLES) / "default");
  EXPECT_TRUE(contents.ok()) << contents.status().ToString();
  return contents.ok() ? *contents : Engine::BundleFile::Contents{};
}

// Registers the shipped builders and stores the bundle as the downloaded default bundle.
inline std::shared_ptr<Engine::AssetBundle> LoadDefaultBundle(
    const Engine::BundleFile::Contents& contents = ShippedDefaultBundleContents()) {
  PanelBlueprints::Register();
  auto bundle = Engine::AssetBundle::LoadFromMemory(Engine::BundleFile::Write(contents));
  EXPECT_TRUE(bundle.ok()) << bundle.status().ToString();
  if (!bundle.ok()) return nullptr;
  ResourceManager::TEST_SetAssetBundle(BundleTypes::Default, *bundle);
  return *bundle;
}

// The town bundle as it ships (the town's props and weather), stored as the downloaded one.
inline std::shared_ptr<Engine::AssetBundle> LoadTownBundle() {
  auto contents = Engine::BundleBuilder::ReadFolder(std::filesystem::path(PLIMORA_DEFAULT_BUNDLES) / "town");
  EXPECT_TRUE(contents.ok()) << contents.status().ToString();
  if (!contents.ok()) return nullptr;
  auto bundle = Engine::AssetBundle::LoadFromMemory(Engine::BundleFile::Write(*contents));
  EXPECT_TRUE(bundle.ok()) << bundle.status().ToString();
  if (!bundle.ok()) return nullptr;
  ResourceManager::TEST_SetAssetBundle(BundleTypes::Town, *bundle);
  return *bundle;
}

}  // namespace Plimora::UI::Testing
