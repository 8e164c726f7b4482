#include "plimora/core/ResourceManager.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetBundleTesting.h"
#include "engine/assets/Blueprints.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/store/TestTempFolder.h"

namespace Plimora {
namespace {

TEST(ResourceManagerTest, KeysNameTheBundleThePathsFolderSelects) {
  struct Case {
    const char* path;
    BundleTypes type;
    const char* key;
  };
  const Case cases[] = {{"Blueprints/UI/TopToastMessageUI", BundleTypes::Default,
                         "assets/plimoraresources/default/bundle/blueprints/ui/toptoastmessageui.blueprint"},
                        {"Blueprints/Furnitures/BedGreen", BundleTypes::Home,
                         "assets/plimoraresources/home/bundle/blueprints/furnitures/bedgreen.blueprint"},
                        {"blueprints/MiboTown/Bench", BundleTypes::Town,
                         "assets/plimoraresources/town/bundle/blueprints/mibotown/bench.blueprint"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto [key, type] = ResourceManager::GetKey(c.path, ".blueprint");
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(type, c.type);
  }
}

TEST(ResourceManagerTest, BuiltinPathsLoadFromResourcesAndOthersFromTheirBundle) {
  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
  Engine::Blueprints::Register("_Local/Blueprints/Sign", [](Engine::GameObject&) {});
  Engine::Blueprints::Register("Blueprints/Furnitures/TV", [](Engine::GameObject&) {});
  Engine::WriteFile(folder.path() / "src/bundle.json",
                    R"({"bundle": "resources_home", "prefix": "assets/plimoraresources/home/bundle/",
                        "blueprints": [{"builder": "Blueprints/Furnitures/TV"}]})");
  Engine::Result<Engine::Bytes> file = Engine::BundleBuilder::BuildFromFolder(folder.path() / "src");
  ASSERT_TRUE(file) << file.status().ToString();
  auto bundle = Engine::AssetBundle::LoadFromMemory(*file);
  ASSERT_TRUE(bundle) << bundle.status().ToString();
  ResourceManager::SetAssetBundle(BundleTypes::Home, *bundle);

  EXPECT_EQ(ResourceManager::Load<Engine::GameObject>("_Local/Blueprints/Sign", ".whatever"),
            Engine::Blueprints::Get("_Local/Blueprints/Sign"));
  Engine::GameObject* tv = ResourceManager::Load<Engine::GameObject>("Blueprints/Furnitures/TV", ".blueprint");
  ASSERT_NE(tv, nullptr);
  EXPECT_EQ(tv->name(), "TV");

  // An asset put in under a key stands in the bundle of its type.
  auto table = std::make_shared<Engine::Object>("Prices");
  auto [key, type] = ResourceManager::GetKey("Tables/Prices", ".asset");
  ResourceManager::AddBundleAsset(type, key, table);
  EXPECT_EQ(ResourceManager::Load<Engine::Object>("Tables/Prices", ".asset"), table);
  EXPECT_EQ(ResourceManager::Load<Engine::GameObject>("Tables/Prices", ".asset"), nullptr);

  Engine::LogCapture log;
  EXPECT_EQ(ResourceManager::Load("Blueprints/Furnitures/TV", ".asset"), nullptr);
  EXPECT_EQ(ResourceManager::Load("Blueprints/UI/Toast", ".blueprint"), nullptr);  // no default bundle yet
  EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                           "Couldn't find go assets/plimoraresources/home/bundle/blueprints/furnitures/tv.asset"));
  EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                           "Couldn't find go assets/plimoraresources/default/bundle/blueprints/ui/toast.blueprint"));
}

}  // namespace
}  // namespace Plimora
