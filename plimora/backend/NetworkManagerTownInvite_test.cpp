/*
 * Drives the client's town invitation calls against a scripted backend and checks what follows
 * from each reply. A test scripts the replies, makes the call, waits for Quiet, and then looks at
 * the recorded requests, the popups and the captured log. Follow-up requests are the main
 * evidence: Space/GetTown shows that a visit began, and the pending path shows that the list was
 * reloaded. Tests that loop over cases clear the recorded requests first, so that counts belong to
 * one case.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "plimora/backend/NetworkManagerSocialTesting.h"

namespace Plimora::Network {
namespace {

using Json = nlohmann::ordered_json;
using SystemClock = std::chrono::system_clock;
constexpr const char* kAnswerPath = "Member/SetInviteFriendIntoSpaceAcceptYn";
constexpr const char* kPendingPath = "Member/GetInviteFriendIntoSpace";
constexpr const char* kInviteExpired = "이미 만료된 초대입니다.";
constexpr const char* kUnreadable = "에러가 발생하여 처리에 실패하였습니다.\n 알림창을 확인해 주세요.";

class NetworkManagerTownInviteTest : public NetworkManagerSocialTest {
 protected:
  // Builds a new map on each call, so a test can erase a key without affecting the others. The
  // inviter is user 31, the number the tests look for in forms and town checks.
  static NetworkManager::PushData Invitation() {
    return {{"pushTypeCode", "0907"}, {"fromUserSeqNo", "31"}, {"nickname", "host"}};
  }
};

TEST_F(NetworkManagerTownInviteTest, EachTownInviteRequestPostsItsFormToItsPath) {
  struct Case {
    const char* path;
    std::function<void(NetworkManager&)> call;
    Plimora::Dev::NameValues form;
  };
  const Case cases[] = {
      {"Member/InviteFriendIntoSpace", [](NetworkManager& c) { c.InviteFriendIntoSpace("31"); }, {{"userSeqNo", "31"}}},
      {kAnswerPath, [](NetworkManager& c) { c.SetInviteFriendIntoSpaceAcceptYn(Invitation(), "Y", SystemClock::now()); },
       {{"userSeqNo", "31"}, {"acceptYn", "Y"}}},
      {kPendingPath, [](NetworkManager& c) { c.GetInviteFriendIntoSpace(); }, {{"userSeqNo", "<me>"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    backend.ClearRecorded();
    // Refusing every request keeps the success follow-ups from running; an accepted "Y" would
    // otherwise go on to the town check and the pending list.
    backend.Script(c.path, Reply::HttpError(400, 10201, "refused"));
    c.call(Client());
    ASSERT_TRUE(Quiet());
    ExpectOneForm(c.path, c.form);
  }
}

TEST_F(NetworkManagerTownInviteTest, ASentInvitationTakesTheUserToTheOwnTownWithoutASession) {
  backend.Script("Member/InviteFriendIntoSpace", Reply::Envelope(200, "ok"));
  // The visit begins with the town check; a private town ends it there.
  backend.Script("Space/GetTown", Reply::Envelope(200, "ok", {{"userTownOpenYn", "N"}, {"userTownEditYn", "N"}}));
  Client().InviteFriendIntoSpace("31");
  ASSERT_TRUE(Quiet());
  // The town check belongs to the visit that starts after the invitation's reply, so it is awaited
  // on its own before it is read.
  ASSERT_TRUE(TickUntil([&] { return backend.LastRequest("Space/GetTown").has_value(); }));
  // The sender goes to the own town, not to that of the invited user 31.
  EXPECT_EQ(backend.LastRequest("Space/GetTown")->Field("userSeqNo"), Client().UserSeqNo());
}

// The age runs from when the invitation was sent to when the backend confirmed the acceptance: an
// invitation handled or confirmed late is expired, however recently its popup was raised.
TEST_F(NetworkManagerTownInviteTest, AnAcceptedInvitationIsFreshForSixtySecondsFromItsOwnTime) {
  using std::chrono::milliseconds;
  // ageAtAnswer is how old the invitation is when the user answers; replyDelay is added before the
  // backend confirms. Their sum decides whether it is fresh.
  struct Case {
    const char* name;
    milliseconds ageAtAnswer;
    milliseconds replyDelay;
    bool fresh;
  };
  // The limit is 60 s. The 58 s case leaves about two seconds for the test itself to run. In the
  // last case 58.5 s is still within the limit when answered, but the 2 s reply delay brings it to
  // 60.5 s, which is expired.
  const Case cases[] = {
      {"just sent", milliseconds(0), milliseconds(0), true},
      {"58 s old", milliseconds(58'000), milliseconds(0), true},
      {"60 s old", milliseconds(60'000), milliseconds(0), false},
      {"sent long before it was handled", milliseconds(600'000), milliseconds(0), false},
      {"confirmed after the minute ran out", milliseconds(58'500), milliseconds(2'000), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend.ClearRecorded();
    backend.Script(kAnswerPath, Reply::Envelope(200, "ok").WithDelay(c.replyDelay));
    // The visit begins with the town check; a refused one ends it without a popup.
    backend.Script("Space/GetTown", Reply::Envelope(10100, "no such user"));
    // Popups of earlier cases stay in the list, so each case compares with the count before its
    // own call.
    const std::size_t popupsBefore = PopupTexts().size();
    Client().SetInviteFriendIntoSpaceAcceptYn(Invitation(), "Y", SystemClock::now() - c.ageAtAnswer);
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(backend.LastRequest(kAnswerPath)->Field("acceptYn"), "Y") << "a late acceptance is still sent";
    const std::vector<Dev::RecordedRequest> checks = backend.Requests("Space/GetTown");
    // The emptiness test comes first because back() on an empty list is undefined. A fresh
    // invitation must lead to a check of the host's town, 31.
    EXPECT_EQ(!checks.empty() && checks.back().Field("userSeqNo") == "31", c.fresh);
    const std::vector<std::string> popups = PopupTexts();
    ASSERT_EQ(popups.size(), popupsBefore + (c.fresh ? 0 : 1));
    if (!c.fresh) {
      EXPECT_EQ(popups.back(), kInviteExpired);
    }
    EXPECT_EQ(Sent(kPendingPath), 1u) << "the pending invitations are reloaded either way";
  }
}

TEST_F(NetworkManagerTownInviteTest, ADeclineOnlyReloadsThePendingInvitations) {
  // The answer succeeds here, so the missing visit is due to the "N" and not to a failed request.
  backend.Script(kAnswerPath, Reply::Envelope(200, "ok"));
  Engine::LogCapture log;
  Client().SetInviteFriendIntoSpaceAcceptYn(Invitation(), "N", SystemClock::now());
  ASSERT_TRUE(Quiet());
  ExpectOneForm(kAnswerPath, {{"userSeqNo", "31"}, {"acceptYn", "N"}});
  EXPECT_EQ(Sent(kPendingPath), 1u);
  EXPECT_FALSE(log.Contains(Engine::LogType::Log, "GoToUserTown"));
  EXPECT_TRUE(PopupTexts().empty());
}

TEST_F(NetworkManagerTownInviteTest, PushDataWithoutTheInviterSendsNothingAndSaysSo) {
  NetworkManager::PushData data = Invitation();
  // Erasing the key takes the early return in the client: no answer, one reload and one popup.
  data.erase("fromUserSeqNo");
  Client().SetInviteFriendIntoSpaceAcceptYn(data, "Y", SystemClock::now());
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(Sent(kAnswerPath), 0u);
  EXPECT_EQ(Sent(kPendingPath), 1u);
  EXPECT_EQ(PopupTexts(), std::vector<std::string>{kUnreadable});
}

// Both answers are tried because each installs its own success callback, and a refusal must run
// neither.
TEST_F(NetworkManagerTownInviteTest, ARefusedAnswerHasNoFollowUp) {
  for (const char* answer : {"Y", "N"}) {
    SCOPED_TRACE(answer);
    backend.ClearRecorded();
    backend.Script(kAnswerPath, Reply::HttpError(400, 10201, "refused"));
    Engine::LogCapture log;
    Client().SetInviteFriendIntoSpaceAcceptYn(Invitation(), answer, SystemClock::now());
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(Sent(kAnswerPath), 1u);
    EXPECT_EQ(Sent(kPendingPath), 0u);
    EXPECT_FALSE(log.Contains(Engine::LogType::Log, "GoToUserTown"));
    EXPECT_TRUE(PopupTexts().empty());
  }
}

TEST_F(NetworkManagerTownInviteTest, ThePendingInvitationsAreReadFromTheWholeReplyAndLogged) {
  // The second entry has no targetUserSeqNo and must still be logged, so that field is optional
  // when the list is read.
  const Json invites = Json::array({{{"userSeqNo", "31"}, {"targetUserSeqNo", "1001"}, {"invitationDatetime", "2026-12-27 21:00:00"}},
                                    {{"userSeqNo", "32"}, {"invitationDatetime", "2026-12-27 21:05:00"}}});
  backend.Script(kPendingPath, Reply::Envelope(200, "ok", invites));
  Engine::LogCapture log;
  Client().GetInviteFriendIntoSpace();
  ASSERT_TRUE(Quiet());
  EXPECT_TRUE(log.Contains(Engine::LogType::Log, "invite Time : 2026-12-27 21:00:00"));
  EXPECT_TRUE(log.Contains(Engine::LogType::Log, "invite Time : 2026-12-27 21:05:00"));

  // Here userSeqNo is the number 31 instead of the text "31", which makes the conversion fail.
  backend.Script(kPendingPath, Reply::Envelope(200, "ok", Json::array({{{"userSeqNo", 31}}})));
  // Cleared so that the "invite Time" lines of the first reply cannot upset the last check.
  log.Clear();
  Client().GetInviteFriendIntoSpace();
  ASSERT_TRUE(Quiet());
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, kPendingPath)) << "a list of the wrong shape is logged";
  EXPECT_FALSE(log.Contains(Engine::LogType::Log, "invite Time"));
}

}  // namespace
}  // namespace Plimora::Network
