/*
 * Tests how a farm loads, saves and retries against the test backend. StoreFarm puts a farm there
 * through the client, LoadedFarm starts a building that reads it, and Uploads turns the recorded
 * requests back into farms for comparison. Uploads can be held or made to fail, so that saves can
 * be placed before, during and after one. CanSaveData marks the moment at which no upload is under
 * way any more.
 */
#include "plimora/games/MiboFarm.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/json/Json.h"
#include "plimora/backend/StringUtility.h"
#include "plimora/games/GamesTesting.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {
namespace {

// Everything but the three arguments is fixed, so whole records can be compared after a trip to
// the backend.
MiboFarmTreeData FarmRecord(std::int32_t id, std::int32_t type, std::int32_t level) {
  return MiboFarmTreeData(id, type, level, TreeCondition(), "2026-12-29 10:00:00", 12, 60);
}

std::string FarmSaveText(const std::vector<MiboFarmTreeData>& trees, const std::string& time) {
  return Engine::Json::ToJson(MiboFarmData(trees, time));
}

// Adds a gate for uploads to the common games fixture. The backend's handler waits at it while the
// test goes on, so the counter and the stop flag are touched under the mutex alone.
class MiboFarmTest : public Testing::GamesTest {
 protected:
  void TearDown() override {
    {
      std::lock_guard lock(holdMutex_);
      // A handler may still be waiting when a test ends early. It has to be let go before the base
      // class tears down, or it would wait for a release that no longer comes.
      stopHolding_ = true;
    }
    released_.notify_all();
    GamesTest::TearDown();
  }

  // The signed-in user's farm as the backend keeps it, made straight through the client.
  void StoreFarm(std::optional<std::string> saveText) {
    bool done = false;
    // No save text makes a farm that exists but has never been saved. Both callbacks end the wait,
    // so a refusal does not use up the time limit.
    Client().PostMiboFarm("MiniGame/CreateFarm", Client().UserSeqNo(), std::move(saveText), [&] { done = true; },
                          [&] { done = true; });
    ASSERT_TRUE(TickUntil([&] { return done; }));
    backend.ClearRecorded();
  }
  // A farm building in the scene once its start has loaded the farm and the seeds.
  MiboFarm* LoadedFarm() {
    auto* farm = Engine::GameObject::Create("MiboFarm")->AddComponent<MiboFarm>();
    // Waits until the load has sent its request; settling any earlier could find nothing under way
    // and return before the load began.
    EXPECT_TRUE(TickUntil([&] { return !backend.Requests("MiniGame/GetFarm").empty(); }));
    SettleRequests();
    return farm;
  }
  // The farm of an upload: the "userFarmFile" part read back to the farm save.
  static std::optional<MiboFarmData> Uploaded(const Dev::RecordedRequest& request) {
    // Gives nothing if the part is missing, the wrapper cannot be read or it holds no save, so a
    // bad upload shows as missing instead of crashing the test.
    const Dev::FilePart* file = request.File("userFarmFile");
    if (!file) return std::nullopt;
    auto wrapper = Engine::Json::FromJson<MiboFarmServerData>(file->bytes);
    if (!wrapper || !wrapper->SaveData) return std::nullopt;
    auto farm = Engine::Json::FromJson<MiboFarmData>(*wrapper->SaveData);
    return farm ? std::optional<MiboFarmData>(*farm) : std::nullopt;
  }
  std::vector<MiboFarmData> Uploads() {
    std::vector<MiboFarmData> farms;
    // Uploads that cannot be read are left out, so a check of the size also proves that each one
    // was readable.
    for (const auto& request : backend.Requests("MiniGame/SetFarm"))
      if (auto farm = Uploaded(request)) farms.push_back(*farm);
    return farms;
  }
  // Every upload answers only once the test lets it.
  void HoldUploads() {
    backend.Handle("MiniGame/SetFarm", [this](const Dev::RecordedRequest&) {
      std::unique_lock lock(holdMutex_);
      // The release is a count, not a mere signal: one given before the upload arrives is kept for
      // it.
      released_.wait(lock, [this] { return uploadsLetGo_ > 0 || stopHolding_; });
      // At the end of a test the wait can finish with a count of 0, which must not go below zero.
      if (uploadsLetGo_ > 0) --uploadsLetGo_;
      return Dev::Reply::Envelope(200, "ok");
    });
  }
  // Lets one held upload be answered.
  void ReleaseUpload() {
    {
      std::lock_guard lock(holdMutex_);
      ++uploadsLetGo_;
    }
    released_.notify_all();
  }

  std::mutex holdMutex_;
  std::condition_variable released_;
  int uploadsLetGo_ = 0;
  bool stopHolding_ = false;
};

// In the second case soil 2 appears twice, at levels 2 and 4. The first record stays, the later
// one is dropped and the order of the others is kept.
TEST_F(MiboFarmTest, ASavedFarmLoadsBackWithTheFirstRecordOfEachSoil) {
  const struct {
    const char* name;
    std::vector<MiboFarmTreeData> stored;
    std::vector<MiboFarmTreeData> loaded;
  } cases[] = {
      {"one tree per soil", {FarmRecord(0, 1, 2), FarmRecord(3, 0, 5)}, {FarmRecord(0, 1, 2), FarmRecord(3, 0, 5)}},
      {"a soil twice", {FarmRecord(2, 1, 2), FarmRecord(0, 3, 1), FarmRecord(2, 2, 4)},
       {FarmRecord(2, 1, 2), FarmRecord(0, 3, 1)}},
      {"no trees", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StoreFarm(FarmSaveText(c.stored, "2026-12-29 11:30:00"));
    MiboFarm* farm = LoadedFarm();
    ASSERT_TRUE(farm->TreesData());
    EXPECT_EQ(*farm->TreesData(), c.loaded);
    EXPECT_EQ(farm->LastSavedTime(), "2026-12-29 11:30:00");
    Engine::DestroyImmediate(farm->gameObject());
  }
}

TEST_F(MiboFarmTest, ASaveUploadsTheWholeFarmPrettyPrintedAndStampedAndReadsBack) {
  StoreFarm(std::nullopt);
  MiboFarm* farm = LoadedFarm();
  EXPECT_TRUE(farm->LastSavedTime().empty()) << "an empty farm has no save time";
  // Set after the load and before the save, so the stamp 08:05:09 can come from the save alone.
  Engine::WallClock::TEST_SetLocal({2026, 12, 30, 8, 5, 9}, std::chrono::hours(9));
  farm->SaveFarmData(std::vector{FarmRecord(1, 2, 3)});
  ASSERT_TRUE(TickUntil([&] { return farm->CanSaveData(); }));
  SettleRequests();
  const auto sent = backend.LastRequest("MiniGame/SetFarm");
  ASSERT_TRUE(sent);
  const Dev::FilePart* file = sent->File("userFarmFile");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->filename, "userfarm.mibofarm");
  // A line break followed by two spaces proves the indentation. It is looked for in the parsed
  // SaveData, where line breaks are real characters and no longer escaped.
  EXPECT_NE(Engine::Json::FromJson<MiboFarmServerData>(file->bytes)->SaveData->find("\n  "), std::string::npos);

  Engine::DestroyImmediate(farm->gameObject());
  // A new building has nothing in memory, so what it shows came back from the backend.
  MiboFarm* again = LoadedFarm();
  ASSERT_TRUE(again->TreesData());
  EXPECT_EQ(*again->TreesData(), std::vector{FarmRecord(1, 2, 3)});
  EXPECT_EQ(again->LastSavedTime(), "2026-12-30 08:05:09");
}

// Levels 1 to 4 mark which save an upload carries. Saves 1 and 2 fall into one frame and send 2;
// saves 3 and 4 come during that upload and send 4 after it.
TEST_F(MiboFarmTest, SavesOfOneFrameMakeOneUploadAndASaveDuringAnUploadGoesOnceAfterIt) {
  StoreFarm(FarmSaveText({}, ""));
  MiboFarm* farm = LoadedFarm();
  HoldUploads();
  farm->SaveFarmData(std::vector{FarmRecord(0, 0, 1)});
  farm->SaveFarmData(std::vector{FarmRecord(0, 0, 2)});
  // The request is recorded although its answer is held, so from here the first upload is known to
  // be under way.
  ASSERT_TRUE(TickUntil([&] { return backend.Requests("MiniGame/SetFarm").size() == 1; }));
  farm->SaveFarmData(std::vector{FarmRecord(0, 0, 3)});
  farm->SaveFarmData(std::vector{FarmRecord(0, 0, 4)});
  // A save without a list sends the farm as it stands; it must neither clear level 4 nor cause a
  // third upload.
  farm->SaveFarmData(std::nullopt);
  // Lets the first upload finish and no more, so the second must start by itself and then waits
  // for its own release.
  ReleaseUpload();
  ASSERT_TRUE(TickUntil([&] { return backend.Requests("MiniGame/SetFarm").size() == 2; }));
  ReleaseUpload();
  ASSERT_TRUE(TickUntil([&] { return farm->CanSaveData(); }));
  SettleRequests();
  const std::vector<MiboFarmData> sent = Uploads();
  ASSERT_EQ(sent.size(), 2u) << "the saves held during the first upload go as one";
  EXPECT_EQ(sent[0].CoffeeTrees, std::vector{FarmRecord(0, 0, 2)});
  EXPECT_EQ(sent[1].CoffeeTrees, std::vector{FarmRecord(0, 0, 4)});
}

TEST_F(MiboFarmTest, AFailedUploadIsRetriedWithTheNewestStateUntilItLands) {
  StoreFarm(FarmSaveText({}, ""));
  MiboFarm* farm = LoadedFarm();
  // Atomic because the backend's handler counts while the test reads.
  std::atomic<int> attempts = 0;
  backend.Handle("MiniGame/SetFarm", [&attempts](const Dev::RecordedRequest&) {
    // Attempts 1 and 2 fail, the third succeeds.
    return ++attempts <= 2 ? Dev::Reply::HttpError(500, 500, "down") : Dev::Reply::Envelope(200, "ok");
  });
  Engine::LogCapture quiet;
  farm->SaveFarmData(std::vector{FarmRecord(4, 1, 1)});
  // The first attempt must be out before the newer save is made, or both saves would go in one
  // upload.
  ASSERT_TRUE(TickUntil([&] { return attempts == 1 && !backend.Requests("MiniGame/SetFarm").empty(); }));
  farm->SaveFarmData(std::vector{FarmRecord(4, 1, 2)});
  // A longer limit than usual, as two failed attempts have to pass before the third.
  ASSERT_TRUE(TickUntil([&] { return attempts == 3 && farm->CanSaveData(); }, std::chrono::seconds(30)));
  const std::vector<MiboFarmData> sent = Uploads();
  ASSERT_EQ(sent.size(), 3u);
  // The retries carry level 2, the state at the time of sending, not level 1 that failed first.
  EXPECT_EQ(sent[2].CoffeeTrees, std::vector{FarmRecord(4, 1, 2)});
  EXPECT_EQ(sent[1].CoffeeTrees, sent[2].CoffeeTrees);

  // One more save must go out normally, which shows that the failures left no upload marked as
  // under way.
  farm->SaveFarmData(std::vector{FarmRecord(4, 1, 3)});
  ASSERT_TRUE(TickUntil([&] { return backend.Requests("MiniGame/SetFarm").size() == 4 && farm->CanSaveData(); }))
      << "the gate is open again";
}

TEST_F(MiboFarmTest, OnlyTheBackendsAnswerOfNoFarmCreatesOne) {
  // No farm: the load creates an empty one, and later saves land in it.
  MiboFarm* fresh = LoadedFarm();
  ASSERT_EQ(backend.Requests("MiniGame/CreateFarm").size(), 1u);
  fresh->SaveFarmData(std::vector{FarmRecord(0, 0, 1)});
  ASSERT_TRUE(TickUntil([&] { return backend.Requests("MiniGame/SetFarm").size() == 1 && fresh->CanSaveData(); }));
  Engine::DestroyImmediate(fresh->gameObject());
  backend.ClearRecorded();

  // A read that fails otherwise leaves the stored farm alone, and nothing is sent until it has loaded.
  Engine::LogCapture quiet;
  // A server error is not the answer "no farm". Taking it for one would create an empty farm in
  // place of the stored one.
  backend.Script("MiniGame/GetFarm", Dev::Reply::HttpError(500, 500, "down"));
  MiboFarm* farm = LoadedFarm();
  // An empty list saved before any farm has loaded. Sent as it is, it would wipe the stored tree;
  // it must wait and then give way to what the load brings.
  farm->SaveFarmData(std::vector<MiboFarmTreeData>{});
  backend.ClearScripts();
  // The second read succeeds and lets the waiting save go, now with the loaded tree in it.
  farm->LoadData();
  ASSERT_TRUE(TickUntil([&] { return !backend.Requests("MiniGame/SetFarm").empty() && farm->CanSaveData(); }));
  EXPECT_TRUE(backend.Requests("MiniGame/CreateFarm").empty());
  // One read failed and one succeeded; the load is not repeated beyond that.
  EXPECT_EQ(backend.Requests("MiniGame/GetFarm").size(), 2u);
  ASSERT_EQ(Uploads().size(), 1u);
  EXPECT_EQ(Uploads()[0].CoffeeTrees, std::vector{FarmRecord(0, 0, 1)}) << "the stored farm came back whole";
}

TEST_F(MiboFarmTest, AGuestLoadsTheHostsFarmAndNeverUploads) {
  StoreFarm(FarmSaveText({FarmRecord(1, 3, 4)}, "2026-12-29 09:00:00"));
  SessionManager* sessions = SessionManager::Instance();
  // The signed-in user is also the host, so the farm just stored is the one the guest reads.
  sessions->SetHostUserSeqNo(std::stoi(Client().UserSeqNo()));
  sessions->SetMode(SessionManager::SessionMode::Guest);
  MiboFarm* farm = LoadedFarm();
  ASSERT_TRUE(farm->TreesData());
  EXPECT_EQ(*farm->TreesData(), std::vector{FarmRecord(1, 3, 4)});
  EXPECT_EQ(backend.LastRequest("MiniGame/GetFarm")->Field("userSeqNo"), Client().UserSeqNo());
  // Both kinds of save are tried as a guest, with a changed list and without one.
  farm->SaveFarmData(std::vector{FarmRecord(1, 3, 5)});
  farm->SaveFarmData(std::nullopt);

  // Back home the next save is the only upload, and it does not carry the guest's change.
  sessions->SetMode(SessionManager::SessionMode::Single);
  // Saves the farm as it is held. Level 4 in the upload shows that the guest's level 5 was not
  // even kept in memory.
  farm->SaveFarmData(std::nullopt);
  ASSERT_TRUE(TickUntil([&] { return !backend.Requests("MiniGame/SetFarm").empty() && farm->CanSaveData(); }));
  SettleRequests();
  ASSERT_EQ(Uploads().size(), 1u);
  EXPECT_EQ(Uploads()[0].CoffeeTrees, std::vector{FarmRecord(1, 3, 4)});
}

TEST_F(MiboFarmTest, SeedCountsComeDecryptedFromTheInventoryAndAMissingSeedCountsZero) {
  // Counts reach the client as encrypted text, so the test makes them the same way.
  auto count = [](int n) { return *Network::StringUtility::AesEncrypt(std::to_string(n), Network::StringUtility::DEFAULT_AES_KEY()); };
  // Item 3 is the apple seed and 2 the peach seed. The number comes once as text and once as a
  // number, and both must be read. The second entry of item 3 must not replace or add to the
  // first, item 8 is no seed the farm knows, and grape has no entry.
  const Engine::JsonValue inventory = {
      {"userInventoryList",
       {{{"itemSeqNo", "3"}, {"itemCount", count(1)}},
        {{"itemSeqNo", 2}, {"itemCount", count(3)}},
        {{"itemSeqNo", "3"}, {"itemCount", count(9)}},
        {{"itemSeqNo", "8"}, {"itemCount", count(7)}}}}};
  // Set before the farm is made, because its start already asks for the inventory.
  backend.Handle("Inventory/GetUserInventory",
                 [inventory](const Dev::RecordedRequest&) { return Dev::Reply::Envelope(200, "ok", inventory); });
  StoreFarm(std::nullopt);
  MiboFarm* farm = LoadedFarm();
  ASSERT_TRUE(farm->SeedData());
  EXPECT_EQ(farm->SeedData()->Apple, 1) << "the first entry of an item counts";
  EXPECT_EQ(farm->SeedData()->Peach, 3);
  EXPECT_EQ(farm->SeedData()->Grape, 0);
}

}  // namespace
}  // namespace Plimora
