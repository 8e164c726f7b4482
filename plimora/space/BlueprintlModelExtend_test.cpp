/*
 * Checks that furniture templates come out of the home bundle as separate, active copies and that
 * an unknown name gives null and a logged error. The bundle is built from a small source folder
 * and handed to the resource manager before the first lookup.
 */
#include "plimora/space/BlueprintlModelExtend.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetBundleTesting.h"
#include "engine/assets/Blueprints.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/core/ResourceManager.h"

namespace ZARARezaz {
namespace {

TEST(BlueprintlModelExtendTest, LoadsAFreshCopyOfTheFurnitureTemplateFromTheHomeBundle) {
  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
  Engine::Blueprints::Register("Blueprints/Furnitures/MinimalSofa", [](Engine::GameObject& root) {
    Engine::GameObject::Create("Cushion", root.transform());
  });
  Engine::WriteFile(folder.path() / "src/bundle.json",
                    R"({"bundle": "resources_home", "prefix": "assets/plimoraresources/home/bundle/",
                        "blueprints": [{"builder": "Blueprints/Furnitures/MinimalSofa"}]})");
  auto bundle = Engine::AssetBundle::LoadFromMemory(*Engine::BundleBuilder::BuildFromFolder(folder.path() / "src"));
  ASSERT_TRUE(bundle) << bundle.status().ToString();
  Plimora::ResourceManager::TEST_SetAssetBundle(Plimora::BundleTypes::Home, *bundle);

  const BlueprintlModelExtend extend{"MinimalSofa"};
  Engine::GameObject* first = extend.GetLoadedObject();
  Engine::GameObject* second = extend.GetLoadedObject();
  ASSERT_NE(first, nullptr);
  // Two calls must give two objects; handing out the loaded template itself would give the same
  // pointer twice.
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->activeInHierarchy());
  EXPECT_EQ(first->transform()->GetChild(0)->gameObject()->name(), "Cushion");

  Engine::LogCapture log;
  EXPECT_EQ(BlueprintlModelExtend{"Missing"}.GetLoadedObject(), nullptr);
  // The lookup name is the bundle's prefix, then the path in lower case, then the extension, so
  // "Missing" appears as "missing.blueprint".
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Couldn't find go assets/plimoraresources/home/bundle/"
                                                   "blueprints/furnitures/missing.blueprint"));
}

}  // namespace
}  // namespace ZARARezaz
