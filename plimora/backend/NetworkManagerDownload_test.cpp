#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/backend/ResRefresh.h"

namespace Plimora::Network {
namespace {

using Engine::LogType;

class NetworkManagerDownloadTest : public NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    backend.ServeFiles("files/", served.path());
    Engine::TestTempFolder::Write(served.path() / "home.json", R"({"userSeqNo":5,"accessToken":"t"})");
  }

  struct Result {
    std::vector<std::filesystem::path> done;
    int failed = 0;
    bool Finished() const { return !done.empty() || failed > 0; }
  };
  NetworkManager::OnDownloaded Done(Result& r) {
    return [&r](const std::filesystem::path& p) { r.done.push_back(p); };
  }
  std::function<void()> Failed(Result& r) {
    return [&r] { ++r.failed; };
  }
  void Wait(Result& r) { EXPECT_TRUE(TickUntil([&] { return r.Finished(); })); }

  Engine::TestTempFolder served, target;
};

TEST_F(NetworkManagerDownloadTest, ARelativePathFollowsTheDownloadBaseWithTheBearerToken) {
  SignInAndSettle();
  Result r;
  Client().DownloadFile("/files/home.json", "TwinHome", target.path(), Done(r), Failed(r), ".json");
  Wait(r);
  ASSERT_EQ(r.done.size(), 1u);
  EXPECT_EQ(r.done[0], target.path() / "TwinHome.json");
  EXPECT_EQ(Engine::TestTempFolder::Read(r.done[0]), R"({"userSeqNo":5,"accessToken":"t"})");
  EXPECT_EQ(backend.LastRequest("files/home.json")->BearerToken(), Client().AccessToken());

  Result intoData;
  Client().DownloadFile("/files/home.json", "Ground_1", Done(intoData), ".json");
  Wait(intoData);
  ASSERT_EQ(intoData.done.size(), 1u);
  EXPECT_EQ(intoData.done[0], folder.path() / "Ground_1.json") << "the persistent data folder";
}

TEST_F(NetworkManagerDownloadTest, AnAbsoluteAddressIsUsedAsItIsAndOnlyOurOwnOriginGetsTheToken) {
  SignInAndSettle();
  Plimora::Dev::DevBackend other;
  ASSERT_TRUE(other.Start());
  other.ServeFiles("files/", served.path());
  Result own, foreign;
  Client().DownloadFile(backend.BaseUrl() + "files/home.json", "own", target.path(), Done(own), ".json");
  Client().DownloadFile(other.BaseUrl() + "files/home.json", "foreign", target.path(), Done(foreign), ".json");
  Wait(own);
  Wait(foreign);
  EXPECT_EQ(backend.LastRequest("files/home.json")->BearerToken(), Client().AccessToken());
  ASSERT_TRUE(other.LastRequest("files/home.json"));
  EXPECT_FALSE(other.LastRequest("files/home.json")->Header("Authorization").has_value());
}

TEST_F(NetworkManagerDownloadTest, ATargetThatCannotBeWrittenFailsEvenWithAnOlderFileThere) {
  // The name fits the file system, but not the temporary name the download is written under.
  const std::string name(240, 'g');
  Engine::TestTempFolder::Write(target.path() / (name + ".json"), "old");
  Engine::LogCapture log;
  Result r;
  Client().DownloadFile("/files/home.json", name, target.path(), Done(r), Failed(r), ".json");
  Wait(r);
  EXPECT_TRUE(r.done.empty()) << "the stale file is not handed over as the download";
  EXPECT_EQ(r.failed, 1);
  EXPECT_EQ(Engine::TestTempFolder::Read(target.path() / (name + ".json")), "old");
  EXPECT_TRUE(log.Contains(LogType::Error, "다운로드에 실패 했다..."));
}

TEST_F(NetworkManagerDownloadTest, FailuresReachOnFailedAndNamesMayNotLeaveTheirFolder) {
  struct Case {
    const char* name;
    const char* url;
    const char* fileName;
    bool requested;
  };
  const Case cases[] = {
      {"missing file", "/files/none.json", "x", true},
      {"parent folder", "/files/home.json", "../escaped", false},
      {"sub folder", "/files/home.json", "a/b", false},
      {"empty name", "/files/home.json", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend.ClearRecorded();
    Result r;
    Client().DownloadFile(c.url, c.fileName, target.path() / "sub", Done(r), Failed(r), "");
    Wait(r);
    EXPECT_TRUE(r.done.empty());
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(!backend.Requests(std::string(c.url).substr(1)).empty(), c.requested);
  }
  EXPECT_FALSE(std::filesystem::exists(target.path() / "escaped"));
  EXPECT_TRUE(std::filesystem::is_directory(target.path() / "sub")) << "this form makes its folder";
}

TEST_F(NetworkManagerDownloadTest, ADocumentIsReadIntoItsRecordBeforeSuccessIsReported) {
  std::vector<std::string> order;
  Client().DownloadBuffer<ResRefresh>(
      NetworkManager::DownloadPath() + "/files/home.json",
      [&](const ResRefresh& r) { order.push_back("record " + std::to_string(r.userSeqNo)); },
      [&] { order.push_back("success"); }, [&] { order.push_back("fail"); });
  EXPECT_TRUE(IndicatorRequested());
  ASSERT_TRUE(TickUntil([&] { return order.size() == 2; }));
  EXPECT_EQ(order, (std::vector<std::string>{"record 5", "success"}));
  EXPECT_FALSE(IndicatorRequested());
}

TEST_F(NetworkManagerDownloadTest, ADocumentThatDoesNotReadOrArriveCallsOnFail) {
  Engine::TestTempFolder::Write(served.path() / "broken.json", "{not json");
  Client().isDownloadGroundBufferUI = true;
  struct Case {
    const char* file;
    const char* log;
  };
  const Case cases[] = {{"broken.json", "[DownloadBuffer] url: "}, {"none.json", "/files/none.json"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Engine::LogCapture log;
    int fails = 0, records = 0;
    Client().DownloadBuffer<ResRefresh>(
        NetworkManager::DownloadPath() + "/files/" + c.file, [&](const ResRefresh&) { ++records; }, {},
        [&] { ++fails; });
    EXPECT_FALSE(IndicatorRequested()) << "the batch shows the indicator itself";
    ASSERT_TRUE(TickUntil([&] { return fails > 0; }));
    EXPECT_EQ(records, 0);
    EXPECT_TRUE(log.Contains(LogType::Error, c.log));
  }
}

}  // namespace
}  // namespace Plimora::Network
