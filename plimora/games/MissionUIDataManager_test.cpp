/*
 * Checks the mission data service against a scripted backend: which record a lookup picks, what
 * completing a mission sends and changes, and what a refusal or an empty answer leaves alone. The
 * fixture empties the service before each case and serves a public key whose private half it
 * keeps, so a case can decrypt the number that was sent. Serve installs and loads the three lists,
 * then clears the recorded requests, so that a case sees its own traffic.
 */
#include "plimora/games/MissionUIDataManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/crypto/RsaKey.h"
#include "plimora/backend/StringUtility.h"
#include "plimora/games/GamesTesting.h"

namespace Plimora {
namespace {

using Json = nlohmann::ordered_json;

// Made once and shared by the cases, as generating a key is slow. The served public half and the
// private half in SentNumber must come from the same pair.
const Engine::RsaKey& MissionTestKey() {
  static const Engine::RsaKey key = std::move(*Engine::RsaKey::Generate(1024));
  return key;
}

class MissionUIDataManagerTest : public Testing::GamesTest {
 protected:
  void SetUp() override {
    GamesTest::SetUp();
    // The service is a singleton: with its loaded flag still set from an earlier case,
    // LoadMissionList would return without asking for anything.
    MissionUIDataManager::Instance()->TEST_Forget();
    const std::string xml = MissionTestKey().ToPublicXml();
    backend.Handle("Common/GetPublicKeyByUsage",
                   [xml](const Dev::RecordedRequest&) { return Dev::Reply::Envelope(200, "ok", xml); });
    backend.Handle("Mission/SetUserMissionV3", [](const Dev::RecordedRequest&) { return Dev::Reply::Envelope(200, "ok"); });
  }
  void TearDown() override {
    MissionUIDataManager::CleanUpInstance();
    GamesTest::TearDown();
  }
  // States are 7101 done, 7102 doing and 7103 not started. Start type 6801 is a mission the user
  // starts, and the default 6802 one that needs no starting. Reward 5301 is coins; the default
  // 5302 is not.
  static Json Mission(int seqNo, const char* type, const char* state, const char* startType = "6802",
                      const char* reward = "5302") {
    return {{"missionSeqNo", seqNo},         {"missionTypeCode", type},         {"missionStartTypeCode", startType},
            {"missionRewardTypeCode", reward}, {"missionName", "m" + std::to_string(seqNo)},
            {"userMissionStatusCode", state}};
  }
  // The backend's lists, then loaded as the mission panel asks for them.
  void Serve(Json daily, Json challenge, Json season) {
    // The lists are captured by value because the handler outlives this call. A type other than
    // 6701 or 6702 gets the season list.
    backend.Handle("Mission/GetMissionByPageV2", [daily, challenge, season](const Dev::RecordedRequest& request) {
      const std::string type = request.Field("missionTypeCode").value_or("");
      const Json& list = type == "6701" ? daily : type == "6702" ? challenge : season;
      return Dev::Reply::Envelope(200, "ok", {{"totalItemCount", list.size()}, {"missionList", list}});
    });
    // Loads because SetUp cleared the flags; a second Serve in the same case would change the
    // handler but not the loaded lists.
    Await(Manager().LoadMissionList());
    backend.ClearRecorded();
  }
  static MissionUIDataManager& Manager() { return *MissionUIDataManager::Instance(); }
  std::string SentNumber() {
    auto sent = backend.LastRequest("Mission/SetUserMissionV3");
    return sent ? Network::StringUtility::RsaDecrypt(sent->Field("missionSeqNoEnc").value_or(""),
                                                     MissionTestKey().ToPrivateXml())
                : "";
  }
};

// Number 9 is open in two lists and daily wins; 5 is done in daily, so the challenge is found. The
// first 12 is done and hides the open one behind it. 6 and 7 are both user-started, but only 6 is
// doing. 17 is in the season list alone, and 40 is nowhere.
TEST_F(MissionUIDataManagerTest, TheOpenMissionIsFoundDailyFirstThenChallengeThenSeason) {
  Serve(Json::array({Mission(5, "6701", "7101"), Mission(9, "6701", "7103")}),
        Json::array({Mission(5, "6702", "7103"), Mission(9, "6702", "7103"), Mission(6, "6702", "7102", "6801"),
                     Mission(7, "6702", "7103", "6801"), Mission(12, "6702", "7101"), Mission(12, "6702", "7103")}),
        Json::array({Mission(17, "6703", "7102")}));
  const struct {
    int seqNo;
    const char* type;  // of the record found, or none
  } cases[] = {{9, "6701"}, {5, "6702"}, {12, nullptr}, {6, "6702"}, {7, nullptr}, {17, "6703"}, {40, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seqNo);
    auto found = Manager().GetMission(c.seqNo);
    ASSERT_EQ(found.has_value(), c.type != nullptr)
        << "the first record of a list decides; a started-by-user one is open only while Doing";
    if (c.type) {
      EXPECT_EQ(found->missionTypeCode, c.type);
    }
  }
}

TEST_F(MissionUIDataManagerTest, CompletingSendsTheNumberEncryptedAndRecordsItDone) {
  Serve(Json::array({Mission(11, "6701", "7103", "6802", "5301")}), Json::array(), Json::array());
  UserPoint* counter = LoadedCounter(100);
  int succeeded = 0;
  Manager().OnMissionSuccessed.Add([&](const Network::UserMission& m) {
    EXPECT_EQ(m.missionSeqNo, 11);
    ++succeeded;
  });
  // The counter has already loaded 100, so it can reach 130 only by asking the backend again.
  SetBalance(130);
  EXPECT_TRUE(Await(Manager().GetAndChangeMissionState(11)));
  EXPECT_EQ(SentNumber(), "11");
  EXPECT_EQ(backend.LastRequest("Mission/SetUserMissionV3")->Field("userMissionStatusCode"), "7101");
  EXPECT_EQ(succeeded, 1);
  EXPECT_FALSE(Manager().GetMission(11)) << "no longer open";
  ASSERT_TRUE(TickUntil([&] { return counter->CurrentPoint() == 130; })) << "a coin reward reloads the balance";

  backend.ClearRecorded();
  EXPECT_FALSE(Await(Manager().GetAndChangeMissionState(11)));
  // This lookup ignores the state, so it returns the done record that the lookup by number alone
  // no longer finds. That takes the call past the first check to the one inside
  // ChangeMissionState.
  Network::UserMission done = *Manager().GetMission(MissionTypeCode::Daily, 11);
  EXPECT_FALSE(Await(Manager().ChangeMissionState(done, MissionState::Done))) << "refused locally";
  // Nothing was sent by either call since the records were cleared.
  EXPECT_TRUE(backend.Requests("Mission/SetUserMissionV3").empty());
}

TEST_F(MissionUIDataManagerTest, ARefusedOrUnencryptableChangeLeavesTheMissionOpen) {
  Serve(Json::array({Mission(8, "6701", "7103")}), Json::array(), Json::array());
  Engine::LogCapture quiet;
  backend.Script("Mission/SetUserMissionV3", Dev::Reply::HttpError(500, 10999, "down"));
  EXPECT_FALSE(Await(Manager().GetAndChangeMissionState(8)));
  backend.ClearScripts();
  // The first attempt was refused by the backend itself. Now the key request fails, so there is
  // nothing to encrypt the number with and the change cannot be sent.
  backend.Script("Common/GetPublicKeyByUsage", Dev::Reply::HttpError(500, 10999, "no key"));
  EXPECT_FALSE(Await(Manager().GetAndChangeMissionState(8)));
  EXPECT_TRUE(Manager().GetMission(8).has_value());
}

TEST_F(MissionUIDataManagerTest, AnEmptyListKeepsTheOneLoadedBefore) {
  Serve(Json::array({Mission(8, "6701", "7103")}), Json::array(), Json::array());
  int changed = 0;
  // Added after Serve, so the events of the first load are not counted.
  Manager().OnMissionTypeChanged.Add([&](MissionTypeCode) { ++changed; });
  backend.Script("Mission/GetMissionByPageV2", Dev::Reply::Envelope(200, "ok", {{"totalItemCount", 0}, {"missionList", Json::array()}}));
  Await(Manager().RequestMission(MissionTypeCode::Daily));
  EXPECT_EQ(changed, 0);
  ASSERT_NE(Manager().GetMissionList(MissionTypeCode::Daily), nullptr);
  EXPECT_EQ(Manager().GetMissionList(MissionTypeCode::Daily)->size(), 1u);
  EXPECT_EQ(backend.LastRequest("Mission/GetMissionByPageV2")->Field("itemCountPage"), "1000");
}

}  // namespace
}  // namespace Plimora
