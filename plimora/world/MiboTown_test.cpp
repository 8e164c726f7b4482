/*
 * Loads the town scene against scripted backend answers and checks what follows: whose town is
 * asked for, which gates open, whether a town is created and what is saved. A test sets the
 * session and the answers first, because loading the scene starts the lookup, then runs frames
 * until the replies are handled. Scripts and recorded requests outlast a load, so tests that load
 * repeatedly reset them between rounds.
 */
#include "plimora/world/MiboTown.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "plimora/world/MiboTownTesting.h"

namespace Plimora {
namespace {

using Mode = SessionManager::SessionMode;
using Testing::Json;
using Testing::Reply;

class MiboTownLoadTest : public Testing::MiboTownTest {
 protected:
  void SetUp() override {
    MiboTownTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(SignIn());
  }
  // The session manager is one shared instance. Left in guest mode with host 57, it could make a
  // later test ask for that user's town in place of its own.
  void TearDown() override {
    SessionManager::Instance()->SetMode(Mode::Single);
    SessionManager::Instance()->SetHostUserSeqNo(-1);
    MiboTownTest::TearDown();
  }
  // Call it before the load, since mode and host decide which user's town the lookup asks for.
  void EnterAs(Mode mode, int host) {
    SessionManager::Instance()->SetMode(mode);
    SessionManager::Instance()->SetHostUserSeqNo(host);
  }
  // Loads the town and waits until the editor has its town file.
  void LoadAndSettle() {
    // A fatal assertion in a helper ends that helper alone, so the wrapper is needed to stop here
    // as well. Callers wrap this method for the same reason.
    ASSERT_NO_FATAL_FAILURE(LoadTown());
    ASSERT_TRUE(FramesUntilReply([&] { return editor->LoadedTownData().has_value(); }));
  }
  // Takes the sent ground list request as the end of the lookup. Recorded requests stay until
  // cleared, so without ClearRecorded before a load an earlier round would satisfy it at once.
  bool LookupSettled() const { return backend.LastRequest("Space/GetGroundList").has_value(); }
  bool AnyGateInitialized() const {
    for (int i = 0; i < 4; ++i)
      if (Gate(i)->IsInitialized()) return true;
    return false;
  }
};

// A flag opens the gate at its own position: Y, N, Y opens the first and third. The best town is
// the exception, with all four gates open although its flags are all N.
TEST_F(MiboTownLoadTest, TheOwnOrTheVisitedTownOpensItsZonesByTheirFlags) {
  const struct Case {
    const char* name;
    Mode mode;
    int host;
    // In the own town the signed-in user 1001 is sent, not the host value -1; in the other cases
    // it is the host's number.
    const char* sentSeqNo;
    std::array<const char*, 4> flags;
    std::array<bool, 4> open;
  } cases[] = {
      {"own town", Mode::Single, -1, "1001", {"Y", "N", "Y", ""}, {true, false, true, false}},
      {"visited as guest", Mode::Guest, 57, "57", {"N", "Y", "N", "N"}, {false, true, false, false}},
      {"hosting a visit", Mode::Host, 57, "57", {"Y", "Y", "Y", "Y"}, {true, true, true, true}},
      {"best town", Mode::Guest, SessionManager::BEST_USERSEQNO, "-99", {"N", "N", "N", "N"}, {true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend.ClearRecorded();
    EnterAs(c.mode, c.host);
    ServeTown(c.flags);
    ASSERT_NO_FATAL_FAILURE(LoadAndSettle());
    EXPECT_EQ(backend.LastRequest("Space/GetTown")->Field("userSeqNo"), c.sentSeqNo);
    // The ground list may be requested after the town file has arrived, so it gets a wait of its
    // own.
    ASSERT_TRUE(FramesUntilReply([&] { return LookupSettled(); }));
    EXPECT_EQ(backend.LastRequest("Space/GetGroundList")->Field("userSeqNo"), c.sentSeqNo);
    EXPECT_EQ(editor->LoadedTownData()->SaveData, R"({"props":[1]})");
    for (int i = 0; i < 4; ++i) ExpectGate(i, c.open[i]);
    EXPECT_TRUE(backend.Requests("Space/CreateTown").empty());
    ASSERT_TRUE(town->interestValue.has_value());
    EXPECT_EQ(town->interestValue->interestButtonTypeCode, "6502");
    // The scripted answer names an interest type but carries no click count, and that absence has
    // to survive as an empty optional.
    EXPECT_EQ(town->interestValue->interestButtonTotalClickCount, std::nullopt) << "no count is not \"0\"";
  }
}

// A refusal counts the same whether it comes inside a normal reply or with HTTP 404. A lost
// connection says nothing about whether a town exists, and a visited town belongs to someone else,
// so neither leads to a creation.
TEST_F(MiboTownLoadTest, OnlyTheBackendsWordThatThereIsNoOwnTownCreatesOne) {
  const struct Case {
    const char* name;
    Mode mode;
    int host;
    Reply lookup;
    bool creates;
  } cases[] = {
      {"own, refused in a reply", Mode::Single, -1, Reply::Envelope(10601, "no town"), true},
      {"own, refused by an error reply", Mode::Single, -1, Reply::HttpError(404, 10601, "no town"), true},
      {"own, connection lost", Mode::Single, -1, Reply::Drop(), false},
      {"visited, refused", Mode::Guest, 57, Reply::Envelope(10601, "no town"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::LogCapture quiet;
    backend.ClearRecorded();
    backend.ClearScripts();
    EnterAs(c.mode, c.host);
    backend.Script("Space/GetTown", c.lookup);
    backend.Script("Space/CreateTown", Reply::Envelope(200, "ok"));
    ASSERT_NO_FATAL_FAILURE(LoadTown());
    ASSERT_TRUE(backend.WaitForRequest("Space/GetTown", std::chrono::seconds(5)));
    if (c.creates) {
      ASSERT_TRUE(FramesUntilReply([&] { return backend.LastRequest("Space/CreateTown").has_value(); }));
      const auto created = backend.LastRequest("Space/CreateTown");
      const Dev::FilePart* file = created->File("userTownFile");
      ASSERT_NE(file, nullptr);
      // A new town is uploaded with an empty JSON object, held as text inside SaveData.
      EXPECT_EQ(file->bytes, R"({"SaveData":"{}"})");
      for (int i = 0; i < 4; ++i) ExpectGate(i, false);
    } else {
      ASSERT_TRUE(FramesUntilReply([&] { return LookupSettled(); }));
      // That nothing was created can be judged only once no reply is left that might still start
      // it.
      ASSERT_TRUE(FramesUntilRepliesSettle());
      EXPECT_TRUE(backend.Requests("Space/CreateTown").empty());
      EXPECT_FALSE(AnyGateInitialized()) << "the gates stay hidden";
    }
    EXPECT_EQ(editor->LoadedTownData().has_value(), c.creates) << "a new town is loaded as never saved";
  }
}

TEST_F(MiboTownLoadTest, AMissingTownFileLeavesTheGatesHiddenButSetsTheInterest) {
  Engine::LogCapture quiet;
  // The flags would open all four gates, so gates that stay hidden below are due to the file,
  // which is not served.
  backend.Script("Space/GetTown",
                 Reply::Envelope(200, "ok", TownAnswer({"Y", "Y", "Y", "Y"}, backend.BaseUrl() + "files/none.json")));
  ASSERT_NO_FATAL_FAILURE(LoadTown());
  ASSERT_TRUE(FramesUntilReply([&] { return town->interestValue.has_value(); }));
  ASSERT_TRUE(FramesUntilRepliesSettle());
  EXPECT_FALSE(AnyGateInitialized());
  EXPECT_FALSE(editor->LoadedTownData().has_value());
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Gate(i)->gameObject()->activeSelf());
}

TEST_F(MiboTownLoadTest, TheTownsOpenFlagSetsTheDecoratePanelsToggleSilentlyWithOrWithoutAFile) {
  const struct Case {
    const char* name;
    const char* open;
    const char* file;
    bool expected;
  } cases[] = {{"closed", "N", "files/town.json", false},
               {"open", "Y", "files/town.json", true},
               {"closed, no file", "", "files/none.json", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::LogCapture quiet;
    std::ofstream(served / "town.json") << Json{{"SaveData", "{}"}}.dump();
    Json answer = TownAnswer({"N", "N", "N", "N"}, backend.BaseUrl() + c.file);
    answer["userTownOpenYn"] = c.open;
    backend.ClearScripts();
    backend.Script("Space/GetTown", Reply::Envelope(200, "ok", answer));
    toggleNotices = 0;
    ASSERT_NO_FATAL_FAILURE(LoadTown());
    // Starts the toggle at the opposite value, so the wait below ends on a real change by the
    // town. Setting it without notice keeps this step out of the count.
    openToggle->SetIsOnWithoutNotify(!c.expected);
    ASSERT_TRUE(FramesUntilReply([&] { return openToggle->isOn() == c.expected; }));
    EXPECT_EQ(toggleNotices, 0) << "nothing is sent back";
  }
}

TEST_F(MiboTownLoadTest, StartingTheTownPlaysItsMusicReportsItsUsageAndInstallsTheUpload) {
  ServeTown({"N", "N", "N", "N"});
  backend.Script("Space/SetTown", Reply::Envelope(200, "ok"));
  ASSERT_NO_FATAL_FAILURE(LoadAndSettle());
  ASSERT_TRUE(FramesUntilReply([&] { return backend.LastRequest("Usage/CreateUserSpaceUsage").has_value(); }));
  const auto usage = backend.LastRequest("Usage/CreateUserSpaceUsage");
  EXPECT_EQ(usage->Field("spaceCode"), "2101");
  EXPECT_EQ(SoundManager::Instance()->GetBGMInfo().ClipPath, MiboTown::kMusic);

  // Loading the town has put this delegate into the editor; the test calls it as a save would.
  ASSERT_TRUE(editor->_uploadTownSaveDataDelegate);
  auto upload = editor->_uploadTownSaveDataDelegate(Network::MiboTownServerData{"{\"a\":1}"}, nullptr);
  ASSERT_TRUE(FramesUntilReply([&] { return upload.IsCompleted(); }));
  EXPECT_TRUE(upload.Result());
  const auto uploaded = backend.LastRequest("Space/SetTown");
  ASSERT_TRUE(uploaded);
  const Dev::FilePart* file = uploaded->File("userTownFile");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->filename, "usertown.town");
  // The save data stays a string inside the file and is not nested as an object, which is why its
  // quotes are escaped.
  EXPECT_EQ(file->bytes, R"({"SaveData":"{\"a\":1}"})");
}

// Starts two saves with no frame in between and expects two full requests, neither merged nor
// dropped.
TEST_F(MiboTownLoadTest, SavingSendsTheGatesAsTheyStandAtEachStart) {
  ServeTown({"N", "N", "N", "N"});
  ASSERT_NO_FATAL_FAILURE(LoadAndSettle());
  backend.Script("Space/SetTownArea", Reply::Envelope(200, "ok"));
  // Gates count from 0 and the request fields from 1, so gates 1 and 3 appear below as areas 2 and
  // 4.
  Gate(1)->Unlock(false);
  Gate(3)->Unlock(false);
  auto first = town->SaveAreaData();
  auto second = town->SaveAreaData();
  ASSERT_TRUE(FramesUntilReply([&] { return first.IsCompleted() && second.IsCompleted(); }));
  EXPECT_TRUE(first.Result());
  EXPECT_TRUE(second.Result());
  auto sent = backend.Requests("Space/SetTownArea");
  ASSERT_EQ(sent.size(), 2u);
  for (const auto& request : sent) {
    EXPECT_EQ(request.Field("userSeqNo"), "1001");
    EXPECT_EQ(request.Field("userTownArea2OpenYn"), "Y");
    EXPECT_EQ(request.Field("userTownArea4OpenYn"), "Y");
    EXPECT_EQ(request.Field("userTownArea1OpenYn"), "N");
  }

  Engine::LogCapture quiet;
  // Takes away the successful answer scripted above before the refusal is set.
  backend.ClearScripts();
  backend.Script("Space/SetTownArea", Reply::Envelope(11151, "coins"));
  auto refused = town->SaveAreaData();
  ASSERT_TRUE(FramesUntilReply([&] { return refused.IsCompleted(); }));
  EXPECT_FALSE(refused.Result()) << "a refusal in a reply is false";
  backend.ClearScripts();
  // The same result code as before, now with HTTP status 400. The save then ends in an error that
  // is thrown when its result is read, so callers must handle both false and an exception.
  backend.Script("Space/SetTownArea", Reply::HttpError(400, 11151, "coins"));
  auto failed = town->SaveAreaData();
  ASSERT_TRUE(FramesUntilReply([&] { return failed.IsCompleted(); }));
  EXPECT_ANY_THROW(failed.Result()) << "a failed request reaches the caller";
}

TEST_F(MiboTownLoadTest, InterestValuesAreKeptWithOrWithoutListeners) {
  ServeTown({"N", "N", "N", "N"});
  ASSERT_NO_FATAL_FAILURE(LoadAndSettle());
  town->SetInterestValue("6501", "7");
  ASSERT_TRUE(town->interestValue);
  EXPECT_EQ(town->interestValue->interestButtonTotalClickCount, "7");
  std::optional<std::string> heard;
  town->OnInterestValueChanged.Add([&](const Network::InterestValue& v) { heard = v.interestButtonTypeCode; });
  // Replaces the whole value: the count of 7 set before is gone and not carried over to the new
  // type.
  town->SetInterestValue("6503", std::nullopt);
  EXPECT_EQ(heard, "6503");
  EXPECT_EQ(town->interestValue->interestButtonTotalClickCount, std::nullopt);
}

TEST_F(MiboTownLoadTest, ASecondTownDoesNotReplaceTheFirst) {
  ServeTown({"N", "N", "N", "N"});
  ASSERT_NO_FATAL_FAILURE(LoadAndSettle());
  auto* second = Engine::GameObject::Create("OtherTown")->AddComponent<MiboTown>();
  EXPECT_EQ(MiboTown::Instance(), town);
  // Destroyed at once, so the next line already sees the effect: the end of a second town must not
  // clear the first as the instance.
  Engine::DestroyImmediate(second->gameObject());
  EXPECT_EQ(MiboTown::Instance(), town);
}

// Derives from the shared fixture directly, which leaves out the sign-in that MiboTownLoadTest
// does.
class MiboTownSignedOutTest : public Testing::MiboTownTest {};

TEST_F(MiboTownSignedOutTest, SignedOutTheTownShowsOnlyItsDefaultObjects) {
  ASSERT_NO_FATAL_FAILURE(LoadTown());
  // Lets any request the load might have started finish first, so the empty lists below mean that
  // none was sent.
  ASSERT_TRUE(FramesUntilRepliesSettle());
  EXPECT_TRUE(backend.Requests("Space/GetTown").empty());
  EXPECT_TRUE(backend.Requests("Space/GetGroundList").empty());
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(Gate(i)->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora
