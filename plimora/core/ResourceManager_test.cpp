#include "plimora/core/ResourceManager.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetBundleTesting.h"
#include "engine/assets/Blueprints.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Sprite.h"
#include "engine/store/TestTempFolder.h"

namespace Plimora {
namespace {

TEST(ResourceManagerTest, KeysNameTheBundleThePathsFolderSelects) {
  struct Case {
    const char* path;
    BundleTypes type;
    const char* key;
  };
  const Case cases[] = {
      {"Blueprints/UI/TopToastMessageUI", BundleTypes::Default,
       "assets/plimoraresources/default/bundle/blueprints/ui/toptoastmessageui.blueprint"},
      {"Blueprints/Furnitures/BedGreen", BundleTypes::Home,
       "assets/plimoraresources/home/bundle/blueprints/furnitures/bedgreen.blueprint"},
      {"BLUEPRINTS/FURNITURES/BEDGREEN", BundleTypes::Home,
       "assets/plimoraresources/home/bundle/blueprints/furnitures/bedgreen.blueprint"},
      {"blueprints/MiboTown/Bench", BundleTypes::Town,
       "assets/plimoraresources/town/bundle/blueprints/mibotown/bench.blueprint"},
      {"Sets/Blueprints/Furnitures/Bed", BundleTypes::Default,
       "assets/plimoraresources/default/bundle/sets/blueprints/furnitures/bed.blueprint"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    auto [key, type] = ResourceManager::GetKey(c.path, ".blueprint");
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(type, c.type);
  }
  EXPECT_EQ(ResourceManager::GetKey("Sounds/Click", ".WAV").first,
            "assets/plimoraresources/default/bundle/sounds/click.WAV") << "the extension stays as given";
}

TEST(ResourceManagerTest, BuiltinPathsLoadFromResourcesAndOthersFromTheirBundle) {
  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
  Engine::Blueprints::Register("_Local/Blueprints/Sign", [](Engine::GameObject&) {});
  Engine::Blueprints::Register("Blueprints/Furnitures/TV", [](Engine::GameObject&) {});
  Engine::WriteFile(folder.path() / "src/icon.png", Engine::PngBytes(2, 2, Engine::Color::red()));
  Engine::WriteFile(folder.path() / "src/click.wav", Engine::WavBytes(400, 8000));
  Engine::WriteFile(folder.path() / "src/bundle.json",
                    R"({"bundle": "resources_home", "prefix": "assets/plimoraresources/home/bundle/",
                        "assets": [{"file": "icon.png", "name": "blueprints/furnitures/icon.png"},
                                   {"file": "click.wav", "name": "blueprints/furnitures/click.wav"}],
                        "blueprints": [{"builder": "Blueprints/Furnitures/TV"}]})");
  Engine::Result<Engine::Bytes> file = Engine::BundleBuilder::BuildFromFolder(folder.path() / "src");
  ASSERT_TRUE(file) << file.status().ToString();
  auto bundle = Engine::AssetBundle::LoadFromMemory(*file);
  ASSERT_TRUE(bundle) << bundle.status().ToString();
  ResourceManager::TEST_SetAssetBundle(BundleTypes::Home, *bundle);

  EXPECT_EQ(ResourceManager::Load<Engine::GameObject>("_Local/Blueprints/Sign", ".whatever"),
            Engine::Blueprints::Get("_Local/Blueprints/Sign"));
  Engine::GameObject* tv = ResourceManager::Load<Engine::GameObject>("Blueprints/Furnitures/TV", ".blueprint");
  ASSERT_NE(tv, nullptr);
  EXPECT_EQ(tv->name(), "TV");
  EXPECT_EQ(ResourceManager::Load<Engine::Transform>("Blueprints/Furnitures/TV", ".blueprint"), tv->transform())
      << "a component type gives that component of the template";
  std::shared_ptr<Engine::Sprite> icon = ResourceManager::LoadSprite("Blueprints/Furnitures/Icon", ".png");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->rect().width, 2);
  EXPECT_TRUE(ResourceManager::LoadMp3("Blueprints/Furnitures/Click", ".wav"));

  // An asset put in under a key stands in the bundle of its type.
  auto table = std::make_shared<Engine::Object>("Prices");
  auto [key, type] = ResourceManager::GetKey("Tables/Prices", ".asset");
  ResourceManager::TEST_AddBundleAsset(type, key, table);
  EXPECT_EQ(ResourceManager::Load<Engine::Object>("Tables/Prices", ".asset"), table);

  struct Missing {
    const char* name;
    std::function<bool()> load;
    const char* logged;
  };
  const Missing missing[] = {
      {"other type", [] { return ResourceManager::Load<Engine::GameObject>("Tables/Prices", ".asset") == nullptr; },
       "Couldn't find go assets/plimoraresources/default/bundle/tables/prices.asset"},
      {"other extension", [] { return ResourceManager::Load("Blueprints/Furnitures/TV", ".asset") == nullptr; },
       "Couldn't find go assets/plimoraresources/home/bundle/blueprints/furnitures/tv.asset"},
      {"bundle not downloaded", [] { return ResourceManager::Load("Blueprints/UI/Toast", ".blueprint") == nullptr; },
       "Couldn't find go assets/plimoraresources/default/bundle/blueprints/ui/toast.blueprint"},
      {"sprite", [] { return ResourceManager::LoadSprite("Blueprints/Furnitures/None", ".png") == nullptr; },
       "Couldn't find sprite assets/plimoraresources/home/bundle/blueprints/furnitures/none.png"},
      {"clip", [] { return ResourceManager::LoadMp3("Blueprints/Furnitures/Icon", ".png") == nullptr; },
       "Couldn't find clip assets/plimoraresources/home/bundle/blueprints/furnitures/icon.png"},
  };
  for (const Missing& m : missing) {
    SCOPED_TRACE(m.name);
    Engine::LogCapture log;
    EXPECT_TRUE(m.load());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, m.logged));
  }
  Engine::LogCapture log;
  EXPECT_EQ(ResourceManager::LoadSprite("_Local/Sprites/DefaultProfileImg", ".png"), nullptr);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << "a built-in path is never looked up in a bundle";
}

TEST(ResourceManagerTest, IsLoadedNeedsABundleAndNoEmptyEntry) {
  Engine::TestEngine engine;
  ResourceManager* resources = ResourceManager::Instance();
  EXPECT_FALSE(resources->IsLoaded());
  Engine::BundleFile::Contents contents{"scenes", {}, {}, {}};
  auto bundle = Engine::AssetBundle::LoadFromMemory(Engine::BundleFile::Write(contents));
  ASSERT_TRUE(bundle) << bundle.status().ToString();
  ResourceManager::TEST_SetAssetBundle(BundleTypes::Scenes, *bundle);
  EXPECT_TRUE(resources->IsLoaded());
  EXPECT_FALSE(resources->HasAllBundles());
  ResourceManager::TEST_SetAssetBundle(BundleTypes::Home, nullptr);
  EXPECT_FALSE(resources->IsLoaded());
}

TEST(ResourceManagerTest, SurvivesTheStartScenesCleanUpUnlessForced) {
  Engine::TestEngine engine;
  ResourceManager* resources = ResourceManager::Instance();
  ISingletonBase* asBase = resources;
  EXPECT_FALSE(asBase->CleanUp(false));
  engine.Frames(1);
  EXPECT_EQ(ResourceManager::GetInstance(), resources);
  ResourceManager::CleanUpInstance();
  EXPECT_EQ(ResourceManager::GetInstance(), nullptr);
  engine.Frames(1);
  EXPECT_NE(ResourceManager::Instance(), nullptr) << "the next access makes a fresh one";
}

TEST(ResourceManagerTest, TheAppNewerTestComparesTheFirstParts) {
  Engine::TestEngine engine;
  ResourceManager* resources = ResourceManager::Instance();
  EXPECT_TRUE(resources->IsNewerAppVersionFromServerNewest(2)) << "no newest version known yet";
  struct Case {
    int release, major, minor;
    const char* running;
    int count;
    bool newer;
  };
  const Case cases[] = {
      {1, 3, 0, "1.4.0", 2, true},  {2, 3, 0, "1.5.0", 2, false}, {1, 3, 0, "1.3.9", 2, false},
      {1, 3, 0, "1.3.9", 3, true},  {1, 3, 5, "1.3.2", 3, false}, {1, 3, 0, "9.9.9", 0, false},
      {1, 3, 0, "1.4.0", 7, true},  {1, 3, 0, "1.3", 3, false},   {1, 3, 0, "1.3.0.7", 3, false},
      // A part that is no number gives no order, as at the start scene's gate: not known to be ahead.
      {1, 3, 0, "1.4x.0", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.running) + " count " + std::to_string(c.count));
    resources->OnGetNewestVersion(
        {{"releaseVersionNo", c.release}, {"majorVersionNo", std::to_string(c.major)}, {"minorVersionNo", c.minor}});
    Engine::Application::SetVersion(c.running);
    EXPECT_EQ(resources->IsNewerAppVersionFromServerNewest(c.count), c.newer);
  }
  EXPECT_EQ(resources->NewestVersion(), "1.3.0") << "numbers and digit texts alike";
  Engine::Application::SetVersion("1.0.0");
}

}  // namespace
}  // namespace Plimora
