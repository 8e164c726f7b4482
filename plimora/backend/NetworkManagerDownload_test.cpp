/*
 * Runs the downloads of the callback client, and some of the awaitable one, against a dev backend
 * that serves a temporary folder. A typical test starts a download with callbacks that write into
 * a Result or a counter, ticks until one of them has run, and then looks at the files, the log and
 * the requests the backend recorded. Where a foreign server matters, a second backend serves the
 * same folder, so a request that goes astray would find its file and be noticed. The last tests
 * cover limits: reply sizes taken from the settings, and paths that would lead away from the
 * download base.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/backend/MiboNetworkManagerTyped.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/backend/NetworkManagerTyped.h"
#include "plimora/backend/ResRefresh.h"

namespace Plimora::Network {
namespace {

using Engine::LogType;

class NetworkManagerDownloadTest : public NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    backend.ServeFiles("files/", served.path());
    // The number 5 comes back in the test that reads this document into a ResRefresh.
    Engine::TestTempFolder::Write(served.path() / "home.json", R"({"userSeqNo":5,"accessToken":"t"})");
  }

  // Callbacks write into this through a reference, so it has to live until the download has ended;
  // the tests see to that by calling Wait. The paths are kept in a list so that a second success
  // call would be noticed.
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
  // A time-out here is recorded but does not end the test, so tests that read done[0] check its
  // size first.
  void Wait(Result& r) { EXPECT_TRUE(TickUntil([&] { return r.Finished(); })); }

  // Kept apart, so a file found in target must have come through a download.
  Engine::TestTempFolder served, target;
};

TEST_F(NetworkManagerDownloadTest, ARelativePathFollowsTheDownloadBaseWithTheBearerToken) {
  SignInAndSettle();
  Result r;
  // The name and the extension are joined as they are, giving TwinHome.json; the extension brings
  // its own dot.
  Client().DownloadFile("/files/home.json", "TwinHome", target.path(), Done(r), Failed(r), ".json");
  Wait(r);
  ASSERT_EQ(r.done.size(), 1u);
  EXPECT_EQ(r.done[0], target.path() / "TwinHome.json");
  EXPECT_EQ(Engine::TestTempFolder::Read(r.done[0]), R"({"userSeqNo":5,"accessToken":"t"})");
  // The backend records paths without the leading slash. The token is compared with the client's
  // current one, which is why the test signs in first.
  EXPECT_EQ(backend.LastRequest("files/home.json")->BearerToken(), Client().AccessToken());

  Result intoData;
  Client().DownloadFile("/files/home.json", "Ground_1", Done(intoData), ".json");
  Wait(intoData);
  ASSERT_EQ(intoData.done.size(), 1u);
  EXPECT_EQ(intoData.done[0], folder.path() / "Ground_1.json") << "the persistent data folder";
}

TEST_F(NetworkManagerDownloadTest, AnAbsoluteAddressIsUsedAsItIsAndOnlyOurOwnOriginGetsTheToken) {
  SignInAndSettle();
  // Listens on a port of its own. The port is part of an origin, so this server is foreign to the
  // client even on the same machine.
  Plimora::Dev::DevBackend other;
  ASSERT_TRUE(other.Start());
  other.ServeFiles("files/", served.path());
  Result own, foreign;
  Client().DownloadFile(backend.BaseUrl() + "files/home.json", "own", target.path(), Done(own), ".json");
  Client().DownloadFile(other.BaseUrl() + "files/home.json", "foreign", target.path(), Done(foreign), ".json");
  Wait(own);
  Wait(foreign);
  EXPECT_EQ(backend.LastRequest("files/home.json")->BearerToken(), Client().AccessToken());
  // The request must have arrived; otherwise the missing header below would prove nothing.
  ASSERT_TRUE(other.LastRequest("files/home.json"));
  EXPECT_FALSE(other.LastRequest("files/home.json")->Header("Authorization").has_value());
}

TEST_F(NetworkManagerDownloadTest, ATargetThatCannotBeWrittenFailsEvenWithAnOlderFileThere) {
  // The name fits the file system, but not the temporary name the download is written under.
  const std::string name(240, 'g');
  // With its extension the name has 245 characters, which fits the usual limit of 255, and this
  // older file lies exactly where the download should go.
  Engine::TestTempFolder::Write(target.path() / (name + ".json"), "old");
  Engine::LogCapture log;
  Result r;
  Client().DownloadFile("/files/home.json", name, target.path(), Done(r), Failed(r), ".json");
  Wait(r);
  EXPECT_TRUE(r.done.empty()) << "the stale file is not handed over as the download";
  EXPECT_EQ(r.failed, 1);
  // A failed download leaves the file that was there before untouched.
  EXPECT_EQ(Engine::TestTempFolder::Read(target.path() / (name + ".json")), "old");
  EXPECT_TRUE(log.Contains(LogType::Error, "다운로드에 실패 했다..."));
}

TEST_F(NetworkManagerDownloadTest, FailuresReachOnFailedAndNamesMayNotLeaveTheirFolder) {
  struct Case {
    const char* name;
    const char* url;
    const char* fileName;
    // Whether the backend should see a request. A missing file is found out by asking for it,
    // while a bad name is refused before anything is sent.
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
    // The folder "sub" does not exist yet. From there "../escaped" would land directly in target,
    // which is where the check after the loop looks.
    Client().DownloadFile(c.url, c.fileName, target.path() / "sub", Done(r), Failed(r), "");
    Wait(r);
    EXPECT_TRUE(r.done.empty());
    EXPECT_EQ(r.failed, 1);
    // Cuts the leading slash to match the recorded form: "/files/none.json" becomes
    // "files/none.json".
    EXPECT_EQ(!backend.Requests(std::string(c.url).substr(1)).empty(), c.requested);
  }
  EXPECT_FALSE(std::filesystem::exists(target.path() / "escaped"));
  // The first case made it, being the one whose name is accepted.
  EXPECT_TRUE(std::filesystem::is_directory(target.path() / "sub")) << "this form makes its folder";
}

TEST_F(NetworkManagerDownloadTest, ADocumentIsReadIntoItsRecordBeforeSuccessIsReported) {
  std::vector<std::string> order;
  Client().DownloadBuffer<ResRefresh>(
      NetworkManager::DownloadPath() + "/files/home.json",
      [&](const ResRefresh& r) { order.push_back("record " + std::to_string(r.userSeqNo)); },
      [&] { order.push_back("success"); }, [&] { order.push_back("fail"); });
  // Checked before the first tick, so the indicator must be up as soon as the call returns.
  EXPECT_TRUE(IndicatorRequested());
  ASSERT_TRUE(TickUntil([&] { return order.size() == 2; }));
  // The record has to be delivered first, so that a success handler can rely on it.
  EXPECT_EQ(order, (std::vector<std::string>{"record 5", "success"}));
  EXPECT_FALSE(IndicatorRequested());
}

TEST_F(NetworkManagerDownloadTest, ADocumentThatDoesNotReadOrArriveCallsOnFail) {
  Engine::TestTempFolder::Write(served.path() / "broken.json", "{not json");
  // Stands for a batch that shows its own indicator, so these downloads must not ask for one.
  Client().isDownloadGroundBufferUI = true;
  struct Case {
    const char* file;
    const char* log;
  };
  // The first file arrives but is no JSON, so the reader logs the error. The second does not
  // arrive, and the log line holds its address instead.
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

// Every kind of call of either client holds a reply past its cap in the settings as a failed one.
TEST_F(NetworkManagerDownloadTest, RepliesPastTheCapsOfTheSettingsEndInEachCallsFailurePath) {
  // The gap between the caps lets one file of 128 KiB pass as a download although it is twice the
  // size allowed for a reply.
  constexpr std::size_t kReplyCap = 64 * 1024, kDownloadCap = 256 * 1024;
  // Both base addresses name the test's backend, so the calls still reach it once the settings are
  // reloaded.
  const std::string settings = R"({"productBaseUrl":")" + backend.BaseUrl() + R"(","developBaseUrl":")" +
                               backend.BaseUrl() + R"(","maxReplyBytes":)" + std::to_string(kReplyCap) +
                               R"(,"maxDownloadBytes":)" + std::to_string(kDownloadCap) + "}";
  ASSERT_TRUE(Engine::DataFolder(folder.path()).WriteFile(std::string(AppSettings::kFileName), settings).ok());
  ASSERT_TRUE(AppSettings::Reload().ok());
  // A lobby reply whose one text field alone passes the cap, as a document does.
  backend.Script("Account/GetLobbyInfo",
                 Reply::Envelope(200, "ok", {{"userInfo", {{"nickname", std::string(kReplyCap, 'n')}}}}));
  // The token text alone has 65536 characters, so the JSON around it takes the document past the
  // reply cap. It stays far below the download cap, so its refusal shows that documents are held
  // to the smaller one.
  Engine::TestTempFolder::Write(served.path() / "big.json",
                                R"({"userSeqNo":5,"accessToken":")" + std::string(kReplyCap, 't') + R"("})");
  // One byte more than the download cap allows.
  Engine::TestTempFolder::Write(served.path() / "bundle.bin", std::string(kDownloadCap + 1, 'b'));
  Engine::TestTempFolder::Write(served.path() / "fits.bin", std::string(kReplyCap * 2, 'f'));
  MiboNetworkManager& awaitable = MiboNetworkManager::Instance();
  NetworkManager& callback = Client();
  const std::string files = NetworkManager::DownloadPath() + "/files/";
  // Each runs its call to the end: true when only the failure path ran.
  auto downloadFile = [&](const char* name) {
    Result r;
    callback.DownloadFile("/files/" + std::string(name), name, target.path(), Done(r), Failed(r), "");
    Wait(r);
    return r.failed == 1 && r.done.empty();
  };
  // The function reports whether the call failed, and refused is what it should report. The last
  // case expects false, which shows that files are not held to the reply cap.
  struct Case {
    const char* name;
    std::function<bool()> failed;
    bool refused;
  };
  const Case cases[] = {
      {"awaitable envelope",
       [&] {
         int errors = 0;
         return !Await(awaitable.GetLobbyInfo([&] { ++errors; })) && errors == 1;
       },
       true},
      {"callback envelope",
       [&] {
         Outcome outcome = PostAndWait("Account/GetLobbyInfo");
         return outcome.successes.empty() && outcome.failures.size() == 1;
       },
       true},
      {"awaitable document",
       [&] {
         int errors = 0;
         return !Await(awaitable.RequestObject<ResRefresh>(files + "big.json", [&] { ++errors; })) && errors == 1;
       },
       true},
      {"callback document",
       [&] {
         int records = 0, errors = 0;
         callback.DownloadBuffer<ResRefresh>(files + "big.json", [&](const ResRefresh&) { ++records; }, {},
                                             [&] { ++errors; });
         // A time-out gives false as well, so a call that does not end fails the case.
         return TickUntil([&] { return errors > 0; }) && records == 0;
       },
       true},
      {"awaitable file", [&] { return !Await(awaitable.RequestFile(files + "bundle.bin", target.path() / "a")); }, true},
      {"callback file", [&] { return downloadFile("bundle.bin"); }, true},
      {"callback file past the reply cap only", [&] { return downloadFile("fits.bin"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::LogCapture log;
    EXPECT_EQ(c.failed(), c.refused);
    // Tells a refusal for size from any other failure, which would satisfy the check above too.
    EXPECT_EQ(log.Contains(LogType::Error, "[WebRequest] refused a reply larger than"), c.refused);
  }
  // Lists the whole folder, so a partly written file under any name would show up.
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(target.path())) left.push_back(entry.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"fits.bin"}) << "no refused file and no temporary left";
}

// Each site that joins a server's file path to the download base, with a path that would reach
// another server if glued on as text: the other server hears nothing and the failure path runs.
TEST_F(NetworkManagerDownloadTest, AServerPathThatWouldLeaveTheDownloadBaseIsRefusedAtEverySite) {
  SignInAndSettle();
  Plimora::Dev::DevBackend other;
  ASSERT_TRUE(other.Start());
  other.ServeFiles("files/", served.path());
  // Has no scheme, so that each prefix in the loop below can turn it into a different kind of
  // misleading path.
  const std::string elsewhere = "127.0.0.1:" + std::to_string(other.Port()) + "/files/home.json";
  struct Site {
    const char* name;
    // Starts the download of path; `failed` turns true on the site's failure path (the profile
    // picture's is the built-in default, null here, and nothing after it).
    std::function<void(const std::string& path, bool& failed)> start;
  };
  NetworkManager& client = Client();
  const Site sites[] = {
      {"DownloadFile",
       [&](const std::string& path, bool& failed) {
         client.DownloadFile(path, "x", target.path(), {}, [&failed] { failed = true; }, ".json");
       }},
      {"DownloadGround",
       [&](const std::string& path, bool& failed) {
         client.DownloadGround(path, "x", {}, [&failed] { failed = true; });
       }},
      {"StartDownLoadProfileImg",
       [&](const std::string& path, bool& failed) {
         // The callback receives a picture or null. Null counts as failed here, since the built-in
         // default is null in this test.
         client.StartDownLoadProfileImg(path, [&failed](std::shared_ptr<Engine::Texture2D> t) { failed = !t; });
       }},
      {"DownloadSetImage",
       [&](const std::string& path, bool& failed) {
         // The lambda captures nothing and takes what it needs as parameters. Those are kept in
         // the coroutine's frame, whereas captures would be gone with the lambda object while the
         // routine still waits.
         auto routine = [](NetworkManager& c, std::string p, bool& ended) -> Engine::Routine {
           Engine::Routine download = c.DownloadSetImage(std::move(p), {});
           co_await download;
           // Reached after success as well, so for this site the log check in the loop is what
           // shows the refusal.
           ended = true;
         };
         client.StartCoroutine(routine(client, path, failed));
       }},
  };
  // Glued to a base that ends in host and port, "@" would turn that base into user information and
  // make the other server the host. The last form lacks the slashes after "http:", so
  // DownloadAddress does not take it as absolute.
  for (const std::string& path : {"@" + elsewhere, "//" + elsewhere, "/../" + elsewhere, "http:" + elsewhere}) {
    for (const Site& site : sites) {
      SCOPED_TRACE(std::string(site.name) + " " + path);
      Engine::LogCapture log;
      bool failed = false;
      site.start(path, failed);
      // Waits for both signs, since a failure for another reason would not log the refused path.
      ASSERT_TRUE(TickUntil([&] { return failed && log.Contains(LogType::Error, "refused path"); }));
      EXPECT_TRUE(other.Requests("files/home.json").empty());
      // The client's own backend is not asked either: the path is refused and not bent into one
      // that fits.
      EXPECT_TRUE(backend.Requests("files/home.json").empty());
    }
  }
}

}  // namespace
}  // namespace Plimora::Network
