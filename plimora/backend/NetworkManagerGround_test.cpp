/*
 * Runs the ground requests against a test server and checks three sides of each: the recorded
 * request, the server's stored grounds and the local files. Each test starts signed in with an
 * empty request record. Callbacks arrive only while the client is ticked, so a test waits with
 * Settle or TickUntil for something that must happen, and uses Drain before checking that
 * something did not.
 */
#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "plimora/backend/NetworkManagerHomeTesting.h"
#include "plimora/social/MemberManager.h"

namespace Plimora::Network {
namespace {

// Mirrors the wrapping done by GroundFileBody, so server files can be compared as whole texts.
std::string Body(const std::string& homeJson) { return Engine::Json::ToJson(GroundTwinServerData{homeJson}); }

class NetworkManagerGroundTest : public NetworkManagerHomeTest {
 protected:
  void SetUp() override {
    NetworkManagerHomeTest::SetUp();
    SignIn();
    // Lets the requests started by the sign-in finish before the record is cleared; otherwise they
    // could turn up in the checks of a test.
    Drain();
    backend.ClearRecorded();
  }
  // Gives an empty vector both for no list and for a list without grounds, so tests that must tell
  // these apart check has_value themselves.
  std::vector<std::string> Names(const std::optional<GetGroundListResult>& list) {
    std::vector<std::string> names;
    if (list)
      for (const GroundServerData& g : list->groundResult) names.push_back(g.groundName.value_or(""));
    return names;
  }
  // Either outcome ends the wait, so success here does not prove that a list came. A failed
  // ASSERT_TRUE leaves only this helper, and the calling test goes on.
  void FetchOwnList() {
    bool done = false;
    Client().GetGroundList(Seq(), [&](const GetGroundListResult&) { done = true; }, [&](const std::string&) { done = true; });
    ASSERT_TRUE(TickUntil([&] { return done; }));
  }
};

TEST_F(NetworkManagerGroundTest, UpdatesCreateThenSetAGroundAndTheDownloadAndDeleteFollowTheServer) {
  const std::filesystem::path local = Home() / "1001GR3.json";
  WriteLocal(local, R"({"v":1})");
  Done first;
  Client().UpdateGround("1001GR3.json", local, first.Success(), first.Failure());
  ASSERT_TRUE(Settle(first));
  EXPECT_EQ(first.failures, 1) << "the list answered \"no ground\"";
  // The failure above is reported before the creation is answered, so the test waits for the
  // reloaded list before it looks at the server.
  ASSERT_TRUE(TickUntil([&] { return Client().MyGroundList().has_value(); })) << "the list is fetched again";
  std::optional<Dev::RecordedRequest> created = backend.LastRequest("Space/CreateGround");
  ASSERT_TRUE(created);
  EXPECT_EQ(created->form, (Dev::NameValues{{"userSeqNo", Seq()}, {"groundTypeCode", "4701"}, {"groundName", "1001GR3.json"}}));
  EXPECT_EQ(created->File("groundFile")->filename, "_userGround.ground");
  // A copy, because its seqNo is still compared after the server has deleted the ground.
  const SpaceServer::Ground ground = server->UserOf(Seq()).grounds.at(0);
  EXPECT_EQ(server->FileText(ground.filePath), Body(R"({"v":1})"));

  WriteLocal(local, R"({"v":2})");
  Done second;
  Client().UpdateGround("1001GR3.json", local, second.Success(), second.Failure());
  ASSERT_TRUE(Settle(second));
  EXPECT_EQ(second.successes, 1);
  std::optional<Dev::RecordedRequest> set = backend.LastRequest("Space/SetGround");
  ASSERT_TRUE(set);
  EXPECT_EQ(set->Field("groundSeqNo"), ground.seqNo);
  // Still one ground under the same groundSeqNo: the second update replaced the content and did
  // not add a ground.
  EXPECT_EQ(server->UserOf(Seq()).grounds.size(), 1u);
  EXPECT_EQ(server->FileText(server->UserOf(Seq()).grounds[0].filePath), Body(R"({"v":2})"));

  // With the local file gone, the text read below can only come from the download. It is the bare
  // {"v":2}, without the upload wrapping.
  std::filesystem::remove(local);
  Done download;
  Client().DownloadMyGrounds(download.Success(), download.Failure());
  ASSERT_TRUE(Settle(download));
  EXPECT_EQ(ReadLocal(local), R"({"v":2})");

  Done missing;
  backend.ClearRecorded();
  Client().DeleteGround("Ground_B", false, missing.Success(), missing.Failure());
  Drain();
  EXPECT_EQ(missing.failures, 1) << "a name not held fails";
  EXPECT_EQ(missing.successes, 0);
  EXPECT_TRUE(backend.Requests("Space/DeleteGround").empty()) << "a name not held sends nothing";
  Done deleted;
  Client().DeleteGround("1001GR3.json", false, deleted.Success(), deleted.Failure());
  ASSERT_TRUE(Settle(deleted));
  EXPECT_EQ(backend.LastRequest("Space/DeleteGround")->form,
            (Dev::NameValues{{"userSeqNo", Seq()}, {"groundSeqNo", ground.seqNo}, {"groundTypeCode", "4701"}}));
  EXPECT_TRUE(server->UserOf(Seq()).grounds.empty());
  // The reload answers after the success callback, so the list is awaited here and not checked at
  // once.
  ASSERT_TRUE(TickUntil([&] { return !Client().MyGroundList().has_value(); })) << "the reload found none";
}

TEST_F(NetworkManagerGroundTest, OnlyTheNoGroundCodeCreatesAndAMissingFileIsNotUploaded) {
  const std::filesystem::path local = Home() / "1001GR3.json";
  WriteLocal(local, "{}");
  // A server error, a refusal with a code other than "10604", and a dropped connection: none of
  // them says that the user has no ground.
  const Reply faults[] = {Reply::HttpError(500, 500, "down"), Reply::HttpError(400, 10100, "bad"), Reply::Drop()};
  for (const Reply& fault : faults) {
    SCOPED_TRACE(fault.body);
    backend.Script("Space/GetGroundList", fault);
    Done done;
    Client().UpdateGround("1001GR3.json", local, done.Success(), done.Failure());
    ASSERT_TRUE(Settle(done));
    EXPECT_EQ(done.failures, 1);
    // The failure callback runs whether or not a creation was started, so a wrongly started one
    // gets time to show up in the record.
    Drain();
    EXPECT_TRUE(backend.Requests("Space/CreateGround").empty());
    backend.ClearScripts();
  }
  // The ground exists under this name, so the update gets as far as SetGround, where the missing
  // local file must stop it and leave the server copy as it was.
  server->AddGround(Seq(), "4701", "1001GR3.json", "server copy");
  std::filesystem::remove(local);
  Done done;
  Client().UpdateGround("1001GR3.json", local, done.Success(), done.Failure());
  Drain();
  EXPECT_TRUE(backend.Requests("Space/SetGround").empty());
  EXPECT_EQ(server->FileText(server->UserOf(Seq()).grounds[0].filePath), Body("server copy"));
}

TEST_F(NetworkManagerGroundTest, TheFamilyGroundIsTheFirstOfItsTypeAndUploadsWithItsCode) {
  MemberManager::Instance()->familySeqNo = "77";
  // Put in first so that the family ground is not simply the first entry of the list; the lookup
  // has to go by type.
  server->AddGround(Seq(), "4701", "Own", "own");
  Done made;
  Client().CreateGroundFamilyHome(made.Success(), [&](const std::string&) { ++made.failures; });
  ASSERT_TRUE(Settle(made));
  EXPECT_EQ(made.successes, 1);
  EXPECT_EQ(backend.LastRequest("Space/CreateGroundFamilyHome")->Field("familySeqNo"), "77");
  EXPECT_EQ(ReadLocal(Home() / "77_FamilyHome.json"), R"({"family":77})");

  server->AddGround(Seq(), "4702", "SecondFamily", "second");
  // Creating the family ground does not refresh the held list, so it is fetched here. It now has
  // two family grounds, and the earlier one must win.
  FetchOwnList();
  ASSERT_TRUE(Client().MyFamilyGroundData());
  EXPECT_EQ(Client().MyFamilyGroundData()->groundName, "77_FamilyHome.json");

  std::filesystem::remove(Home() / "77_FamilyHome.json");
  Done family;
  Client().DownloadFamilyTwinHome(family.Success(), family.Failure());
  ASSERT_TRUE(Settle(family));
  EXPECT_EQ(ReadLocal(Home() / "77_FamilyHome.json"), R"({"family":77})");

  WriteLocal(Home() / "NewFamily", "{}");
  Done update;
  // The list is not empty but lacks "NewFamily", so the update takes the creation branch that
  // reports its real result, and the family code must reach the form.
  Client().UpdateFamilyGround("NewFamily", Home() / "NewFamily", update.Success(), update.Failure());
  ASSERT_TRUE(Settle(update));
  EXPECT_EQ(backend.LastRequest("Space/CreateGround")->Field("groundTypeCode"), "4702");
}

TEST_F(NetworkManagerGroundTest, AVisitKeepsTheOwnListAndFilesAndRefusesNamesThatLeaveTheFolder) {
  server->AddGround(Seq(), "4701", "Mine", "mine");
  server->AddGround(Seq(), "4702", "OurFamily", "family");
  FetchOwnList();
  // The same name exists at home and at the host. Different contents show whether the visit wrote
  // into its own folder or over the user's file.
  WriteLocal(Home() / "Shared", "my own");
  // This name points out of the target folder, so the write is refused. It comes first in the
  // list, which lets "Shared" prove that the batch goes on after a failure.
  server->AddGround("2000", "4701", "../../escape", "evil");
  server->AddGround("2000", "4701", "Shared", "host's");

  Done visit;
  Client().DownloadTargetUserGrounds("2000", visit.Success(), visit.Failure());
  ASSERT_TRUE(Settle(visit));
  EXPECT_EQ(visit.successes, 1) << "a refused ground does not stop the batch";
  // The list keeps the names as the server sent them; the refusal concerns only the file on disk.
  EXPECT_EQ(Names(Client().CurrentGroundList()), (std::vector<std::string>{"../../escape", "Shared"}));
  EXPECT_FALSE(Client().FamilyGroundData()) << "the host has none";
  EXPECT_EQ(Names(Client().MyGroundList()), (std::vector<std::string>{"Mine", "OurFamily"}));
  EXPECT_EQ(Client().MyFamilyGroundData()->groundName, "OurFamily");
  EXPECT_EQ(ReadLocal(Home() / "Shared"), "my own");
  EXPECT_EQ(ReadLocal(*HomeJsonManager::VisitedFolderPath("2000") / "Shared"), "host's");
  EXPECT_FALSE(Exists(Home().parent_path() / "escape"));
  EXPECT_FALSE(Exists(Home() / "escape"));
  EXPECT_FALSE(Client().isDownloadGroundBufferUI);

  Done deleted;
  // The current list is still the host's at this point, so the deletion has to go by the own list.
  // The user drops from two grounds to one and the host keeps both.
  Client().DeleteGround("Mine", false, deleted.Success(), deleted.Failure());
  ASSERT_TRUE(Settle(deleted));
  EXPECT_EQ(backend.LastRequest("Space/DeleteGround")->Field("userSeqNo"), Seq());
  EXPECT_EQ(server->UserOf(Seq()).grounds.size(), 1u) << "the user's own ground went, not the host's";
  EXPECT_EQ(server->UserOf("2000").grounds.size(), 2u);
}

}  // namespace
}  // namespace Plimora::Network
