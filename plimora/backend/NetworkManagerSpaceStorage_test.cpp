#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "plimora/backend/NetworkManagerHomeTesting.h"
#include "plimora/core/UserManager.h"

namespace Plimora::Network {
namespace {

class NetworkManagerSpaceStorageTest : public NetworkManagerHomeTest {
 protected:
  void SetUp() override {
    NetworkManagerHomeTest::SetUp();
    SignIn();
    // The sign-in fetch met "10611", created the storage and fetched it again.
    ASSERT_TRUE(TickUntil([&] { return server->UserOf(Seq()).storageCreated && NetworkUtility::ActiveRequests() == 0; }));
    Drain();
    backend.ClearRecorded();
  }
  void Call(const std::function<void(std::function<void()>, std::function<void()>)>& request) {
    Done done;
    request(done.Success(), done.Failure());
    ASSERT_TRUE(Settle(done));
    ASSERT_EQ(done.successes, 1);
  }
  static std::filesystem::path Slot(int i, const char* ext) {
    return HomeJsonManager::DecoratedFolderPath() / ("Decorated_" + std::to_string(i) + ext);
  }
};

TEST_F(NetworkManagerSpaceStorageTest, SlotsRoundTripWithTheirFilesAndClosedOrEmptySlotsLoseTheirLocalFiles) {
  EXPECT_TRUE(server->UserOf(Seq()).storageCreated);
  Call([&](auto ok, auto fail) { Client().SetSpaceStorageOpen(1, ok, fail); });
  Call([&](auto ok, auto fail) { Client().SetSpaceStorageOpen(3, ok, fail); });
  const DecoratedHomeInfo info{"2026-12-27", "thumb.png", "My room", R"({"objects":[]})"};
  const std::string png = "\x89PNG picture";
  Call([&](auto ok, auto fail) {
    Client().SetSpaceStorage(1, Engine::Json::ToJson(info), Engine::Bytes(png.begin(), png.end()), ok, fail);
  });
  std::optional<Dev::RecordedRequest> sent = backend.LastRequest("Space/SetSpaceStorage");
  EXPECT_EQ(sent->form, (Dev::NameValues{{"userSeqNo", Seq()}, {"spaceStorageNo", "1"}}));
  EXPECT_EQ(sent->File("spaceStorageFile")->filename, "1_space.space");
  EXPECT_EQ(sent->File("spaceStorageImageFile")->filename, Seq() + "_1.png");

  // Local files of an open slot without a file (2) and of a closed slot (4) are stale.
  for (int slot : {2, 4}) {
    WriteLocal(Slot(slot, ".json"), "{}");
    WriteLocal(Slot(slot, ".png"), "old");
  }
  Call([&](auto ok, auto fail) { Client().GetSpaceStorage(ok, fail); });
  ASSERT_TRUE(TickUntil([&] { return HomeJsonManager::Instance()->DecoratedInfos()[0].has_value(); })) << "reloaded at the end";
  EXPECT_EQ(Engine::Json::FromJson<DecoratedHomeInfo>(ReadLocal(Slot(0, ".json")))->HomeName, "My room");
  EXPECT_EQ(ReadLocal(Slot(0, ".png")), png);
  for (int slot : {2, 4}) {
    SCOPED_TRACE(slot);
    EXPECT_FALSE(Exists(Slot(slot, ".json")));
    EXPECT_FALSE(Exists(Slot(slot, ".png")));
    EXPECT_FALSE(HomeJsonManager::Instance()->DecoratedInfos()[slot]);
  }
  EXPECT_FALSE(UserManager::Instance()->GetSpaceStorageIsLock(0));
  EXPECT_FALSE(UserManager::Instance()->GetSpaceStorageIsLock(2));
  EXPECT_TRUE(UserManager::Instance()->GetSpaceStorageIsLock(1));

  Call([&](auto ok, auto fail) { Client().DeleteSpaceStorageOpen(1, ok, fail); });
  Call([&](auto ok, auto fail) { Client().GetSpaceStorage(ok, fail); });
  ASSERT_TRUE(TickUntil([&] { return !HomeJsonManager::Instance()->DecoratedInfos()[0].has_value(); }));
  EXPECT_FALSE(Exists(Slot(0, ".json")));
}

TEST_F(NetworkManagerSpaceStorageTest, WithoutAThumbnailOrDataOnlyTheTwoTextFieldsGo) {
  Call([&](auto ok, auto fail) { Client().SetSpaceStorageOpen(2, ok, fail); });
  const std::string png = "png";
  struct Case {
    const char* name;
    std::string data;
    std::optional<Engine::Bytes> thumbnail;
  };
  const Case cases[] = {{"no thumbnail", "{}", std::nullopt}, {"no data", "", Engine::Bytes(png.begin(), png.end())}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Call([&](auto ok, auto fail) { Client().SetSpaceStorage(2, c.data, c.thumbnail, ok, fail); });
    std::optional<Dev::RecordedRequest> sent = backend.LastRequest("Space/SetSpaceStorage");
    EXPECT_EQ(sent->form, (Dev::NameValues{{"userSeqNo", Seq()}, {"spaceStorageNo", "2"}}));
    EXPECT_TRUE(sent->files.empty());
  }
}

}  // namespace
}  // namespace Plimora::Network
