#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "plimora/backend/NetworkManagerHomeTesting.h"

namespace Plimora::Network {
namespace {


std::string HomeBody(const std::string& saveData) { return Engine::Json::ToJson(DwellprintServerData{saveData}); }

TEST_F(NetworkManagerHomeTest, AnUpdateCreatesTheMissingTwinHomeThenSetsItAndTheDownloadRestoresTheFile) {
  SignIn();
  Drain();  // the sign-in's own fetches
  const std::filesystem::path local = HomeJsonManager::TwinHomeJsonFilePath();
  WriteLocal(local, R"({"rooms":1})");

  Done first;
  Client().UpdateTwinHome(first.Success(), first.Failure());
  ASSERT_TRUE(TickUntil([&] { return backend.LastRequest("Space/CreateTwinHome").has_value(); }));
  Drain();
  EXPECT_EQ(first.successes + first.failures, 0) << "the creation runs without the caller's actions";
  std::optional<Dev::RecordedRequest> created = backend.LastRequest("Space/CreateTwinHome");
  EXPECT_EQ(created->Field("userSeqNo"), Seq());
  ASSERT_NE(created->File("userHomeFile"), nullptr);
  EXPECT_EQ(created->File("userHomeFile")->filename, "userhome.home");
  EXPECT_EQ(server->FileText(*server->UserOf(Seq()).twinHomePath), HomeBody(R"({"rooms":1})"));
  EXPECT_TRUE(std::filesystem::is_directory(Home() / "vector")) << "made after the new home came";
  EXPECT_EQ(Client().CurrentMenuCode(), "2201");

  WriteLocal(local, R"({"rooms":2})");
  Done second;
  Client().UpdateTwinHome(second.Success(), second.Failure());
  ASSERT_TRUE(Settle(second));
  EXPECT_EQ(second.successes, 1);
  EXPECT_EQ(backend.Requests("Space/SetTwinHome").size(), 1u);
  EXPECT_EQ(backend.Requests("Space/CreateTwinHome").size(), 1u);
  EXPECT_EQ(server->FileText(*server->UserOf(Seq()).twinHomePath), HomeBody(R"({"rooms":2})"));

  std::filesystem::remove(local);
  Done download;
  Client().DownloadSelfTwinHome(download.Success(), download.Failure());
  ASSERT_TRUE(Settle(download));
  EXPECT_EQ(download.successes, 1);
  EXPECT_EQ(ReadLocal(local), R"({"rooms":2})");

  // An empty twin home on the server deletes the local files.
  WriteLocal(Home() / "Home.json", "{}");
  server->UserOf(Seq()).twinHomePath = server->PutFile("empty.json", HomeBody(""));
  Done emptied;
  Client().DownloadSelfTwinHome(emptied.Success(), emptied.Failure());
  ASSERT_TRUE(Settle(emptied));
  EXPECT_FALSE(Exists(local));
  EXPECT_FALSE(Exists(Home() / "Home.json"));
}

TEST_F(NetworkManagerHomeTest, OnlyTheServersNotFoundTurnsAnUpdateIntoACreation) {
  SignIn();
  Drain();
  WriteLocal(HomeJsonManager::TwinHomeJsonFilePath(), "{}");
  const Reply faults[] = {Reply::HttpError(500, 500, "down"), Reply::Drop(), Reply::NotJson()};
  for (const Reply& fault : faults) {
    SCOPED_TRACE(fault.status);
    backend.Script("Space/GetTwinHome", fault);
    Done done;
    Client().UpdateTwinHome(done.Success(), done.Failure());
    ASSERT_TRUE(Settle(done));
    EXPECT_EQ(done.failures, 1);
    Drain();
    EXPECT_TRUE(backend.Requests("Space/CreateTwinHome").empty());
    EXPECT_TRUE(backend.Requests("Space/SetTwinHome").empty());
    backend.ClearScripts();
  }
}

TEST_F(NetworkManagerHomeTest, AMissingLocalFileIsNeverUploaded) {
  SignIn();
  Drain();
  server->UserOf(Seq()).twinHomePath = server->PutFile("kept.json", HomeBody("server copy"));
  std::filesystem::remove(HomeJsonManager::TwinHomeJsonFilePath());
  Done update, create;
  Client().UpdateTwinHome(update.Success(), update.Failure());
  Client().CreateTwinHome(create.Success(), create.Failure());
  ASSERT_TRUE(Settle(update));
  EXPECT_EQ(update.failures, 1);
  EXPECT_EQ(create.failures, 1);
  EXPECT_TRUE(backend.Requests("Space/SetTwinHome").empty());
  EXPECT_TRUE(backend.Requests("Space/CreateTwinHome").empty());
  EXPECT_EQ(server->FileText(*server->UserOf(Seq()).twinHomePath), HomeBody("server copy"));
}

TEST_F(NetworkManagerHomeTest, AVisitedHostsTwinHomeLandsInItsOwnFolder) {
  SignIn();
  Drain();
  WriteLocal(HomeJsonManager::TwinHomeJsonFilePath(), "mine");
  server->UserOf("2000").twinHomePath = server->PutFile("host.json", HomeBody("host's"));
  Done done;
  Client().DownloadTwinHome(std::string("2000"), done.Success(), done.Failure());
  ASSERT_TRUE(Settle(done));
  EXPECT_EQ(done.successes, 1);
  EXPECT_EQ(ReadLocal(HomeJsonManager::TwinHomeJsonFilePath()), "mine");
  EXPECT_EQ(ReadLocal(*HomeJsonManager::VisitedFolderPath("2000") / "TwinHome.json"), "host's");
}

}  // namespace
}  // namespace Plimora::Network
