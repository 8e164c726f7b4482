/*
 * Packs a small source folder into a real bundle file and checks what AssetBundle makes of it.
 * SetUp writes the sources, lets BundleBuilder read them, adds one damaged image and keeps the
 * result both on disk and in memory. It also registers the types and builders that the manifest
 * names, except two left out so that their loads fail. Tests open the disk copy through Load, or
 * pass bytes straight to LoadFromMemory when the checksum or the bundle's name is what matters.
 */
#include "engine/assets/AssetBundle.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetBundleTesting.h"
#include "engine/assets/Blueprints.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/assets/DataAssetBuilders.h"
#include "engine/base/Crc32.h"
#include "engine/assets/DataAssetTypes.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TestEngine.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

// Read from the JSON of data/prices.asset, where "type" must match the name that SetUp registers.
struct Prices : DataAsset {
  std::vector<int> coins;
};
PLIMORA_JSON_RECORD(Prices, coins)

// A record that points at a template: made by code, never read from JSON.
struct Shelf : DataAsset {
  Ref<GameObject> item;
};

// Put on the root by the blueprint's builder, so finding it shows that the template came from
// there.
class Marker : public Behaviour {
 public:
  // Needed because declaring the copy constructor takes away the implicit default one, which
  // adding the component uses.
  Marker() = default;
  Marker(const Marker&) = default;
};

// Must equal the prefix in SetUp's bundle.json, or names made by Key would not be found.
constexpr const char* kPrefix = "assets/plimoraresources/default/bundle/";

class AssetBundleTest : public ::testing::Test {
 protected:
  // Blueprints/UI/Missing and DataAssets/System/Gone are listed in the manifest but get no
  // builder, so the bundle carries their names and fails only when they are loaded.
  void SetUp() override {
    const auto src = folder.path() / "src";
    WriteFile(src / "bundle.json", R"({"bundle": "resources_default", "prefix": "assets/plimoraresources/default/bundle/",
      "assets": [{"file": "Sprites/Icon.png"}, {"file": "sound/click.wav"}, {"file": "sound/pop.wav"},
                 {"file": "tables/scenes.txt"}, {"file": "data/prices.asset"}],
      "blueprints": [{"builder": "Blueprints/UI/TopToastMessageUI"}, {"builder": "Blueprints/UI/Missing"}],
      "dataAssets": [{"builder": "DataAssets/System/Shelf"}, {"builder": "DataAssets/System/Gone"}]})");
    // Written with capitals, while the manifest name that comes out is in lower case.
    WriteFile(src / "Sprites/Icon.png", PngBytes(4, 2, Color::green()));
    // The two sounds differ in length, 800 and 1600 samples, so a test can tell which one it got.
    WriteFile(src / "sound/click.wav", WavBytes(800, 8000));
    WriteFile(src / "sound/pop.wav", WavBytes(1600, 8000));
    WriteFile(src / "tables/scenes.txt", "MiboTown");
    WriteFile(src / "data/prices.asset", R"({"type": "Prices", "value": {"coins": [10, 20]}})");
    // Stops at the contents without writing the bundle, which leaves room to add the damaged
    // image.
    auto built = BundleBuilder::ReadFolder(src);
    ASSERT_TRUE(built.ok()) << built.status().ToString();
    // The builder refuses what does not decode; a bundle may still carry it.
    built->assets.push_back({Key("broken.png"), AssetKind::Image, {'n', 'o', 'p', 'e'}});
    // The same bytes go to disk just below, so loading either copy gives the same CRC and thus the
    // same bundle.
    file = BundleFile::Write(*built);
    TestTempFolder::Write(folder.path() / "bundle", std::string(file.begin(), file.end()));
    DataAssetTypes::Register<Prices>("Prices");
    Blueprints::Register("Blueprints/UI/TopToastMessageUI", [](GameObject& root) { root.AddComponent<Marker>(); });
    // The count lets a test see how often the bundle really runs the builder.
    DataAssetBuilders::Register("DataAssets/System/Shelf", [this] {
      ++shelvesBuilt;
      auto shelf = std::make_shared<Shelf>();
      shelf->item = Blueprints::Get("Blueprints/UI/TopToastMessageUI");
      return shelf;
    });
  }
  // Reports a failure and returns null, because the ASSERT macros cannot be used in a function
  // that returns a value.
  std::shared_ptr<AssetBundle> Load() {
    auto bundle = AssetBundle::LoadFromFile(folder.path() / "bundle");
    EXPECT_TRUE(bundle.ok()) << bundle.status().ToString();
    return bundle.ok() ? *bundle : nullptr;
  }
  static std::string Key(const std::string& name) { return kPrefix + name; }

  TestEngine engine;
  TestTempFolder folder;
  Bytes file;
  int shelvesBuilt = 0;
};

TEST_F(AssetBundleTest, LoadsEveryKindByItsNameOrItsStem) {
  auto bundle = Load();
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->name(), "resources_default");
  // Five files and the added broken image make 6 entries; two blueprints and two data assets bring
  // it to 10.
  EXPECT_EQ(bundle->GetAllAssetNames().size(), 10u);
  EXPECT_EQ(bundle->GetAllAssetNames()[0], Key("sprites/icon.png"));

  auto texture = bundle->LoadAsset<Texture2D>(Key("sprites/icon.png"));
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 4);
  EXPECT_EQ(texture->name(), "icon");
  // Equal pointers, so the spelling in other case reached the cached texture and did not decode a
  // second one.
  EXPECT_EQ(bundle->LoadAsset<Texture2D>("ASSETS/PlimoraResources/default/bundle/sprites/ICON.png"), texture);
  auto sprite = bundle->LoadAsset<Sprite>("icon");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture(), texture);
  EXPECT_EQ(bundle->LoadAsset<AudioClip>("click")->samples(), 800);
  EXPECT_EQ(bundle->LoadAsset<TextAsset>(Key("tables/scenes.txt"))->text(), "MiboTown");
  EXPECT_EQ(bundle->LoadAsset<Prices>("prices")->coins, (std::vector<int>{10, 20}));

  GameObject* toast = bundle->LoadAsset<GameObject>(Key("blueprints/ui/toptoastmessageui.blueprint"));
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast, Blueprints::Get("Blueprints/UI/TopToastMessageUI"));
  // A component type can be asked for directly, and the blueprint's own component is given.
  EXPECT_EQ(bundle->LoadAsset<Marker>("toptoastmessageui"), toast->GetComponent<Marker>());

  // The name exists, but as an image, so the result is null just as for an unknown name.
  EXPECT_EQ(bundle->LoadAsset<AudioClip>("icon"), nullptr) << "another type";
  EXPECT_EQ(bundle->LoadAsset<Texture2D>("nothing"), nullptr);
  EXPECT_FALSE(bundle->Contains("nothing"));
  LogCapture log;
  // Contained in the manifest, so the load gets as far as decoding and logs the reason.
  EXPECT_EQ(bundle->LoadAsset<Texture2D>("broken"), nullptr);
  EXPECT_EQ(bundle->LoadAsset<GameObject>("missing"), nullptr);
  EXPECT_TRUE(log.Contains(LogType::Error, "broken.png"));
  EXPECT_TRUE(log.Contains(LogType::Error, "no blueprint builder 'Blueprints/UI/Missing'"));
}

TEST_F(AssetBundleTest, BuiltDataAssetsComeFromTheirBuilderOncePerBundle) {
  auto bundle = Load();
  ASSERT_NE(bundle, nullptr);
  auto shelf = bundle->LoadAsset<Shelf>(Key("dataassets/system/shelf.asset"));
  ASSERT_NE(shelf, nullptr);
  EXPECT_EQ(shelf->name(), "Shelf");
  EXPECT_EQ(shelf->item.get(), Blueprints::Get("Blueprints/UI/TopToastMessageUI"));
  EXPECT_EQ(bundle->LoadAsset<Shelf>("shelf"), shelf);
  // Goes through the other entries and data assets too; those that are no Shelf, or fail to load,
  // are left out.
  EXPECT_EQ(bundle->LoadAllAssets<Shelf>(), std::vector<std::shared_ptr<Shelf>>{shelf});
  // Three loads by now, by full name, by stem and as part of all, and the builder ran once.
  EXPECT_EQ(shelvesBuilt, 1);
  EXPECT_EQ(bundle->LoadAsset<Prices>("shelf"), nullptr) << "another type";
  // Two blueprints are listed, but the one without a builder yields no template.
  EXPECT_EQ(bundle->LoadAllAssets<GameObject>().size(), 1u) << "data assets are no templates";

  LogCapture log;
  EXPECT_EQ(bundle->LoadAsset<Shelf>("gone"), nullptr);
  EXPECT_TRUE(log.Contains(LogType::Error, "no data-asset builder 'DataAssets/System/Gone'"));
  // Even with true, the shelf held by this test stays alive, as the last check shows.
  bundle->Unload(true);
  EXPECT_EQ(bundle->LoadAsset<Shelf>("shelf"), nullptr);
  EXPECT_NE(shelf->item.get(), nullptr) << "what was handed out stays alive";
}

TEST_F(AssetBundleTest, LoadsAllOfATypeAndAsynchronously) {
  auto bundle = Load();
  auto clips = bundle->LoadAllAssets<AudioClip>();
  ASSERT_EQ(clips.size(), 2u);
  // Results follow manifest order, so the second clip is pop.wav.
  EXPECT_EQ(clips[1]->samples(), 1600);
  EXPECT_EQ(bundle->LoadAllAssets<Marker>().size(), 1u);
  EXPECT_EQ(bundle->LoadAllAssets<Prices>().size(), 1u);

  Task<std::shared_ptr<AudioClip>> pending = bundle->LoadAssetAsync<AudioClip>("pop");
  // The task waits for the next frame even though all the data is already in memory.
  EXPECT_FALSE(pending.IsCompleted());
  engine.Frames(1);
  ASSERT_TRUE(pending.IsCompleted());
  // The clip was cached by the load of all clips above, so the same object comes back.
  EXPECT_EQ(pending.Result(), clips[1]);
}

TEST_F(AssetBundleTest, OneBundleOfANameAtATimeAndUnloadLetsGo) {
  auto bundle = Load();
  auto clip = bundle->LoadAsset<AudioClip>("click");
  // Same name and same CRC, so the loaded bundle is returned and no second one is made.
  auto same = AssetBundle::LoadFromMemory(file);
  ASSERT_TRUE(same.ok());
  EXPECT_EQ(*same, bundle) << "the same file again is the loaded bundle";
  // The same name with empty contents gives other bytes and another CRC, which is refused.
  BundleFile::Contents other{"resources_default", {}, {}, {}};
  auto again = AssetBundle::LoadFromMemory(BundleFile::Write(other));
  ASSERT_FALSE(again.ok());
  EXPECT_NE(again.status().message().find("already loaded"), std::string::npos);
  EXPECT_EQ(AssetBundle::GetAllLoadedAssetBundles(), std::vector<std::shared_ptr<AssetBundle>>{bundle});

  bundle->Unload(false);
  // Gone from the list although this test still holds it: being unloaded is enough.
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
  LogCapture log;
  EXPECT_EQ(bundle->LoadAsset<AudioClip>("click"), nullptr);
  EXPECT_TRUE(log.Contains(LogType::Error, "is unloaded"));
  EXPECT_EQ(clip->samples(), 800) << "what was handed out lives on";
  // The old bundle is still held here, yet its name is free again because it was unloaded.
  auto reloaded = Load();
  ASSERT_NE(reloaded, nullptr);
  // Drops the only owner. The list holds weak pointers, so the bundle ends here without an Unload.
  reloaded.reset();
  EXPECT_NE(Load(), nullptr) << "a bundle nobody holds is gone";
}

TEST_F(AssetBundleTest, TheServersChecksumMustMatch) {
  // Flipping the lowest bit gives a number that cannot equal the real checksum.
  auto wrong = AssetBundle::LoadFromMemory(file, Crc32::Of(file) ^ 1);
  ASSERT_FALSE(wrong.ok());
  EXPECT_NE(wrong.status().message().find("CRC"), std::string::npos);
  EXPECT_TRUE(AssetBundle::LoadFromMemory(file, Crc32::Of(file)).ok());
  EXPECT_EQ(AssetBundle::LoadFromFile(folder.path() / "nothing").status().code(), StatusCode::NotFound);
}

TEST_F(AssetBundleTest, SceneBundlesWarnOfScenesThisBuildLacks) {
  SceneManager::Register("MiboTown", [](Scene) {});
  // Scenes and no assets, which is what makes it a scene bundle. One of the two names is
  // registered, so exactly one warning is expected.
  BundleFile::Contents scenes{"scenes", {}, {}, {"MiboTown", "MiboHome"}};
  LogCapture log;
  auto bundle = AssetBundle::LoadFromMemory(BundleFile::Write(scenes));
  ASSERT_TRUE(bundle.ok());
  EXPECT_TRUE((*bundle)->isStreamedSceneAssetBundle());
  EXPECT_EQ(log.Count(LogType::Warning), 1);
  EXPECT_TRUE(log.Contains(LogType::Warning, "'MiboHome' is not registered"));
}

}  // namespace
}  // namespace Engine
