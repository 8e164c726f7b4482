// SpaceTesting: what the space tests share: the engine under a test clock, a temporary persistent
// data folder, the space templates registered and served as the downloaded bundles would serve
// them, and a generated space that holds every geometry and state kind with its files. Tests only;
// main thread.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleTesting.h"
#include "engine/assets/Blueprints.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/BundleFile.h"
#include "engine/core/Application.h"
#include "engine/core/TestEngine.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/space/BlueprintObjectStructure.h"
#include "plimora/space/SpaceBlueprints.h"

namespace ZARARezaz::Testing {

inline constexpr std::string_view kFurniture = "Blueprints/Furnitures/TestSofa";

// The downloaded default bundle as it ships (every resource-loader template the space builders name),
// and a home bundle of one furniture object.
inline void ServeTemplates() {
  Engine::Blueprints::Register(std::string(kFurniture), [](Engine::GameObject& root) {
    root.AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::Primitives::SharedMesh(Engine::PrimitiveType::Cube));
    root.AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Engine::Primitives::DefaultMaterial());
    root.AddComponent<BlueprintObjectStructure>();
  });
  const auto blueprint = [](std::string path) {
    return Engine::BundleBlueprint{Plimora::ResourceManager::GetKey(path, ".blueprint").first, path};
  };
  auto shipped = Engine::BundleBuilder::ReadFolder(std::filesystem::path(PLIMORA_DEFAULT_BUNDLES) / "default");
  ASSERT_TRUE(shipped) << shipped.status().ToString();
  Engine::BundleFile::Contents& defaults = *shipped;
  Engine::BundleFile::Contents home{"resources_home", {}, {blueprint(std::string(kFurniture))}, {}};
  for (auto [type, contents] : {std::pair{Plimora::BundleTypes::Default, &defaults}, {Plimora::BundleTypes::Home, &home}}) {
    auto bundle = Engine::AssetBundle::LoadFromMemory(Engine::BundleFile::Write(*contents));
    ASSERT_TRUE(bundle) << bundle.status().ToString();
    Plimora::ResourceManager::TEST_SetAssetBundle(type, *bundle);
  }
}

class SpaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Application::SetPersistentDataPath(folder.path());
    SpaceBlueprints::Register();
    ServeTemplates();
  }

  std::filesystem::path Dir(const std::string& name) const {
    const std::filesystem::path dir = folder.path() / "SpaceMap" / name;
    std::filesystem::create_directories(dir);
    return dir;
  }
  static void WriteFile(const std::filesystem::path& file, const std::string& bytes) { Engine::WriteFile(file, bytes); }
  static std::string ReadFile(const std::filesystem::path& file) { return Engine::TestTempFolder::Read(file); }

  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
};

}  // namespace ZARARezaz::Testing
