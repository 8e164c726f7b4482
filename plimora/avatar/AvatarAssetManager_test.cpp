/*
 * Runs the avatar asset manager against a test backend that serves bundle files from a temporary
 * folder. A Load records what its two callbacks heard; Start begins a load, Settle ticks the
 * engine until the answers have come and then a little longer, and BundleGets counts the downloads
 * the backend saw. The cases cover the catalogue, shared downloads, both address forms, failure
 * and retry, clean-up and the creator's texture.
 */
#include "plimora/avatar/AvatarAssetManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/avatar/AsyncNetworkHelper.h"
#include "plimora/avatar/AvatarTesting.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/editing/CreatorAssetsApplier.h"

namespace Plimora {
namespace {

// What one load's callbacks heard.
struct Load {
  std::vector<Engine::GameObject*> made;
  int failures = 0;
  int Calls() const { return static_cast<int>(made.size()) + failures; }
  // The callback points at this Load, so the Load has to stay in scope until the manager has
  // answered.
  AvatarAssetManager::OnLoaded Success() {
    return [this](Engine::GameObject* instance) { made.push_back(instance); };
  }
  AvatarAssetManager::OnFailed Failure() {
    return [this] { ++failures; };
  }
};

class AvatarAssetManagerTest : public Network::NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    backend.ServeFiles("files/", served.path());
    Testing::RegisterCatalogue();
    SignInAndSettle();
    parent = Engine::GameObject::Create("Slot")->transform();
  }
  AvatarAssetManager& Manager() { return *AvatarAssetManager::Instance(); }
  bool Start(Load& load, const std::string& typeCode, std::int32_t seqNo) {
    return Manager().LoadContentAsset("2501", typeCode, parent, seqNo, 1, load.Success(), load.Failure());
  }
  std::size_t BundleGets(const std::string& typeCode, std::int32_t seqNo) const {
    return backend.Requests("files/bundles/" + Testing::ItemStore::FileName(typeCode, seqNo)).size();
  }
  // Ticks until each load has heard back, then a few frames more to catch a second callback.
  void Settle(std::initializer_list<const Load*> loads) {
    EXPECT_TRUE(TickUntil([&] {
      for (const Load* load : loads)
        if (load->Calls() == 0) return false;
      return true;
    }));
    engine.Frames(5);
  }

  Engine::TestTempFolder served;
  Testing::ItemStore store{backend, served.path()};
  Engine::Transform* parent = nullptr;
};

TEST_F(AvatarAssetManagerTest, CatalogueItemsAreMadeUnderTheParentInTheSameCall) {
  struct Case {
    const char* typeCode;
    std::int32_t seqNo;
    const char* blueprint;
  };
  // The rows take different ways through the catalogue: Top2 by its own number, Top1 because 0
  // falls back to the default of 1 that Start passes, 2602 as an accessory filed under its type
  // code, and 2691 from the secret masks.
  const Case cases[] = {{"2612", 2, "Top2(Clone)"},
                        {"2612", 0, "Top1(Clone)"},
                        {"2602", 2, "2602_2(Clone)"},
                        {"2691", 3, "SecretMask3(Clone)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typeCode) + "/" + std::to_string(c.seqNo));
    Load load;
    EXPECT_TRUE(Start(load, c.typeCode, c.seqNo));
    ASSERT_EQ(load.made.size(), 1u);
    EXPECT_EQ(load.made[0]->transform()->parent(), parent);
    EXPECT_EQ(load.made[0]->name(), c.blueprint);
  }
  EXPECT_TRUE(backend.Requests("ItemStore/GetAndDownloadItemStoreContentAsset").empty());
}

TEST_F(AvatarAssetManagerTest, AMissingParentFailsWithAWarning) {
  Engine::LogCapture log;
  Load load;
  EXPECT_FALSE(Manager().LoadContentAsset("2501", "2612", nullptr, 1, 1, load.Success(), load.Failure()));
  EXPECT_EQ(load.failures, 1);
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "null parent for loading content asset"));
}

TEST_F(AvatarAssetManagerTest, TwoLoadsOfOneStoreItemDownloadItsBundleOnceWithTheBearerToken) {
  store.Add("2601", 5);
  Load first, second;
  // Neither call finds a record yet, so both return false and each asks the store. The two lookups
  // then meet at one bundle address, where one load downloads and the other uses that download.
  EXPECT_FALSE(Start(first, "2601", 5));
  EXPECT_FALSE(Start(second, "2601", 5));
  Settle({&first, &second});

  ASSERT_EQ(first.made.size(), 1u);
  ASSERT_EQ(second.made.size(), 1u);
  EXPECT_EQ(first.failures + second.failures, 0);
  EXPECT_EQ(first.made[0]->transform()->parent(), parent);
  EXPECT_EQ(backend.Requests("ItemStore/GetAndDownloadItemStoreContentAsset").size(), 2u);
  auto gets = backend.Requests("files/bundles/" + Testing::ItemStore::FileName("2601", 5));
  ASSERT_EQ(gets.size(), 1u);
  EXPECT_EQ(gets[0].BearerToken(), Client().AccessToken());
  // A later load takes the held record and bundle.
  Load third;
  // Record and bundle are both held now, so the item is made inside the call and no Settle is
  // needed.
  EXPECT_TRUE(Start(third, "2601", 5));
  EXPECT_EQ(third.made.size(), 1u);
  EXPECT_EQ(BundleGets("2601", 5), 1u);
}

TEST_F(AvatarAssetManagerTest, AbsoluteAndRelativeAddressesReachTheirFile) {
  // Item 11 has a full address, used as it stands; item 12 has a path with a leading slash, which
  // is dropped before the download address is formed.
  store.Add("2609", 11, backend.BaseUrl() + "files/bundles/" + Testing::ItemStore::FileName("2609", 11));
  store.Add("2609", 12, "/files/bundles/" + Testing::ItemStore::FileName("2609", 12));
  for (std::int32_t seqNo : {11, 12}) {
    SCOPED_TRACE(seqNo);
    Load load;
    Start(load, "2609", seqNo);
    Settle({&load});
    ASSERT_EQ(load.made.size(), 1u);
    EXPECT_EQ(load.made[0]->name(), "Item_2609_" + std::to_string(seqNo) + "(Clone)");
    EXPECT_EQ(BundleGets("2609", seqNo), 1u);
  }
}

TEST_F(AvatarAssetManagerTest, AFailedDownloadFailsEveryWaitingLoadOnceAndALaterLoadFetchesAgain) {
  // The store knows the item but its file is missing, so the lookup succeeds and the download
  // fails.
  store.Add("2610", 3, {}, /*writeFile=*/false);
  Load first, waiting;
  Start(first, "2610", 3);
  Start(waiting, "2610", 3);
  Settle({&first, &waiting});
  EXPECT_EQ(first.failures, 1);
  EXPECT_EQ(waiting.failures, 1);
  EXPECT_EQ(first.Calls() + waiting.Calls(), 2);
  // A failed download must leave no entry behind, or a later load would wait on it instead of
  // fetching.
  EXPECT_TRUE(Manager().BundleDictionary().empty());
  // Each load looks its record up on its own: one whose lookup comes back after the failed download
  // fetches again, so the loads asked once or twice.
  const std::size_t asked = BundleGets("2610", 3);
  EXPECT_GE(asked, 1u);
  EXPECT_LE(asked, 2u);

  store.WriteBundle("2610", 3);
  Load later;
  // True although the bundle never came: the record from the lookup is still held, so just the
  // download is repeated.
  EXPECT_TRUE(Start(later, "2610", 3));
  Settle({&later});
  EXPECT_EQ(later.made.size(), 1u);
  EXPECT_EQ(later.failures, 0);
  EXPECT_EQ(BundleGets("2610", 3), asked + 1) << "a later load fetches again";
}

TEST_F(AvatarAssetManagerTest, ALoadOfAHeldRecordWhoseBundleIsStillOnItsWayWaitsForIt) {
  store.Add("2615", 4, {}, false);
  // The bundle answers slowly, so the second load finds the record held and the download running.
  const std::string path = "files/bundles/" + Testing::ItemStore::FileName("2615", 4);
  store.WriteBundle("2615", 4);
  // The bundle file just written is read back so that the scripted reply can send the same bytes
  // 300 milliseconds late.
  const std::string bytes = [&] {
    std::ifstream in(served.path() / "bundles" / Testing::ItemStore::FileName("2615", 4), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  backend.Script(path, Dev::Reply::Raw(bytes, "application/octet-stream").WithDelay(std::chrono::milliseconds(300)));
  Load first, second;
  Start(first, "2615", 4);
  // The dictionary gets its entry when the download starts, which is after the record was filed.
  // Once it is no longer empty, the second load finds the record, and because that record has no
  // bundle yet it goes on to WaitForBundle.
  ASSERT_TRUE(TickUntil([&] { return !Manager().BundleDictionary().empty(); }));
  EXPECT_TRUE(Start(second, "2615", 4));
  Settle({&first, &second});
  EXPECT_EQ(first.made.size(), 1u);
  EXPECT_EQ(second.made.size(), 1u);
  EXPECT_EQ(backend.Requests(path).size(), 1u);
}

TEST_F(AvatarAssetManagerTest, TheAwaitableLoadCompletesWithTheItemOrWithNull) {
  struct Case {
    std::int32_t seqNo;
    bool found;
  };
  // 0 falls back to the first top; 77 was not added to the store, so the task ends with null.
  for (const Case& c : {Case{0, true}, Case{77, false}}) {
    SCOPED_TRACE(c.seqNo);
    Engine::Task<Engine::GameObject*> task = AsyncNetworkHelper::LoadContentAsset("2501", "2612", c.seqNo, parent);
    Engine::GameObject* item = Await(task);
    EXPECT_EQ(item != nullptr, c.found);
    if (item) {
      EXPECT_EQ(item->name(), "Top1(Clone)");
    }
  }
}

TEST_F(AvatarAssetManagerTest, OnlyTheForcedCleanUpRemovesTheManagerAndUnloadsItsBundles) {
  store.Add("2605", 6);
  Load load;
  Start(load, "2605", 6);
  Settle({&load});
  ASSERT_EQ(load.made.size(), 1u);
  // This copy of the pointer keeps the bundle object alive after the manager is gone, so its state
  // can still be asked.
  std::shared_ptr<Engine::AssetBundle> bundle = Manager().BundleDictionary().begin()->second;

  EXPECT_FALSE(Manager().CleanUp(false));
  EXPECT_FALSE(bundle->isUnloaded());
  AvatarAssetManager::CleanUpInstance();
  EXPECT_EQ(AvatarAssetManager::GetInstance(), nullptr);
  EXPECT_TRUE(bundle->isUnloaded());
}

TEST_F(AvatarAssetManagerTest, AStoreItemWearsItsCreatorsTexture) {
  // The width of 4 is what the last check looks for to tell that this image was applied.
  auto texture = std::make_shared<Engine::Texture2D>(4, 2);
  std::vector<std::uint8_t> png = texture->EncodeToPNG();
  Engine::TestTempFolder::Write(served.path() / "creator.png", std::string(png.begin(), png.end()));
  store.Add("2608", 9, {}, true, {}, backend.BaseUrl() + "files/creator.png");
  // The item's template draws with a material of its own, which the creator's texture replaces.
  Engine::Blueprints::Register(Testing::ItemStore::BlueprintOf("2608", 9), [](Engine::GameObject& root) {
    auto* renderer = Engine::GameObject::Create("Bow", root.transform())->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterials({std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"))});
  });
  Load load;
  Start(load, "2608", 9);
  Settle({&load});
  ASSERT_EQ(load.made.size(), 1u);
  auto* applier = load.made[0]->GetComponent<CreatorAssetsApplier>();
  ASSERT_NE(applier, nullptr);
  EXPECT_EQ(applier->Info().assetSeqNo, "9");
  // Settle waits for the item, not for its texture, which may arrive later, so the engine is
  // ticked further here.
  ASSERT_TRUE(TickUntil([&] { return applier->AppliedTexture() != nullptr; }));
  auto* renderer = load.made[0]->GetComponentInChildren<Engine::MeshRenderer>();
  EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), applier->AppliedTexture());
  EXPECT_EQ(applier->AppliedTexture()->width(), 4);
}

}  // namespace
}  // namespace Plimora
