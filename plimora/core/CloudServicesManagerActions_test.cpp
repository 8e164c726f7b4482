/*
 * Delivers push messages to the running manager and checks what the user sees and what is then
 * sent to the dev backend. A message goes in from a second thread, waits in the manager's inbox
 * until frames are ticked, and comes out as a popup, a request or nothing. Deliver() covers that
 * path and returns the new popup, Tap() answers it, and the tests then read the requests the
 * backend recorded. The backend's record and the open popups are shared state, so the loops clear
 * the record before each case and leave no popup behind for the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/platform/CloudDevice.h"
#include "engine/ui/UIDriver.h"
#include "plimora/backend/NetworkManagerSocialTesting.h"
#include "plimora/core/CloudServicesManager.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;
using Network::Reply;
using Clock = CloudServicesManager::Clock;

// The feature services' reactions to push messages, against the dev backend, with the popups shown.
class CloudServicesPushActionsTest : public Network::NetworkManagerSocialTest {
 protected:
  // The manager is started on top of the base fixture, and a fatal failure here keeps gtest from
  // running the test body against a manager that never started.
  void SetUp() override {
    NetworkManagerSocialTest::SetUp();
    CloudServicesManager::Instance()->Initialize();
    ASSERT_TRUE(CloudServicesManager::Instance()->IsInitialized());
  }
  // Delivered from the push service's own thread; the popup it raised, if any.
  UI::PlimoraUICommonPopup* Deliver(const std::string& id, Engine::RemoteMessage message) {
    // The id passed in replaces whatever the message carried, which is why the cases leave it
    // empty. Each delivery within a test needs a new id, because the inbox drops a message whose
    // id it has already received.
    message.messageId = id;
    // The number of popups before the delivery tells a new popup from one that was already open.
    const std::size_t before = OpenPopups().size();
    // Joined before any frame is ticked, so the message is already queued when the wait below
    // starts and the captured reference stays valid for the whole life of the thread.
    std::thread push([&message] { Engine::CloudDevice::DeliverMessage(message); });
    push.join();
    // An empty inbox shows that the message was taken out, not that the requests it caused are
    // finished, so Quiet() is waited for as well before the popups are counted.
    EXPECT_TRUE(TickUntil([] { return CloudServicesManager::Instance()->PendingMessageCount() == 0; }));
    EXPECT_TRUE(Quiet());
    return OpenPopups().size() > before ? OpenPopups().back() : nullptr;
  }
  // Taps the popup's button; true once the popup has closed.
  bool Tap(UI::PlimoraUICommonPopup* popup, Engine::Button* button) {
    // When the click does not land there is nothing to wait for, so the helper fails at once
    // instead of running into the timeout.
    if (!Engine::UIDriver::Click(button->gameObject())) return false;
    // The popup is looked up by its address and not dereferenced, so the check still works once
    // the closed popup has been destroyed.
    return TickUntil([popup] {
      const auto open = OpenPopups();
      return std::find(open.begin(), open.end(), popup) == open.end();
    });
  }
  // Milliseconds since the epoch, the form in which a message carries its sending time. Cutting to
  // whole milliseconds can only move the time back, so a 60 s old message cannot slip under the
  // limit and a 59 s old one gains less than 1 ms.
  static std::int64_t SentMs(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
  }
};

TEST_F(CloudServicesPushActionsTest, EachRegisteredTypeShowsItsPopupAndSendsItsAnswer) {
  enum class Click { Accept, Decline, Close };
  struct Case {
    const char* name;
    Engine::RemoteMessage message;
    const char* popup;
    Click click;
    const char* path;  // the request the reaction or the answer sends
    // Compared with the first request sent to the path; left empty where the reaction is a plain
    // reload.
    Dev::NameValues fields;
  };
  const Case cases[] = {
      {"family invite accepted",
       {"", {{"pushTypeCode", "0901"}, {"fromUserSeqNo", "31"}, {"nickname", "하늘"}, {"familySeqNo", "77"}}},
       "하늘 님이 가족으로 초대했어요\n수락하시겠습니까?", Click::Accept, "Member/SetInviteFamilyAcceptYn",
       {{"familySeqNo", "77"}, {"userSeqNo", "31"}, {"acceptYn", "Y"}}},
      {"family invite declined",
       {"", {{"pushTypeCode", "0901"}, {"fromUserSeqNo", "32"}, {"nickname", "바다"}, {"familySeqNo", "78"}}},
       "바다 님이 가족으로 초대했어요\n수락하시겠습니까?", Click::Decline, "Member/SetInviteFamilyAcceptYn",
       {{"familySeqNo", "78"}, {"userSeqNo", "32"}, {"acceptYn", "N"}}},
      {"family invite of the user accepted", {"", {{"pushTypeCode", "0902"}, {"nickname", "하늘"}}},
       "하늘 님이 \n가족에 추가되었어요", Click::Close, "Member/GetFamilyUserInformation", {}},
      {"family invite of the user declined", {"", {{"pushTypeCode", "0903"}, {"nickname", "하늘"}}},
       "하늘 님이 \n 가족 초대를 거절했어요.", Click::Close, "Member/GetFamilyUserInformation", {}},
      {"friend request accepted", {"", {{"pushTypeCode", "0904"}, {"fromUserSeqNo", "31"}, {"nickname", "하늘"}}},
       "하늘 님이 \n친구로 초대했어요", Click::Accept, "Member/SetInviteFriendAcceptYn",
       {{"userSeqNo", "31"}, {"acceptYn", "Y"}}},
      {"friend request of the user accepted", {"", {{"pushTypeCode", "0905"}, {"nickname", "바다"}}},
       "바다 님이 \n친구가 되었어요", Click::Close, "Member/GetFriendInformation", {}},
      {"friend request of the user declined", {"", {{"pushTypeCode", "0906"}, {"nickname", "바다"}}},
       "바다 님이 \n친구 초대를 거절했어요", Click::Close, "Member/GetFriendInformation", {}},
      {"town invite declined",
       {"", {{"pushTypeCode", "0907"}, {"fromUserSeqNo", "31"}, {"nickname", "하늘"}}},
       "하늘 님이 타운에서\n 초대를 요청했어요", Click::Decline, "Member/SetInviteFriendIntoSpaceAcceptYn",
       {{"userSeqNo", "31"}, {"acceptYn", "N"}}},
      {"town visit declined", {"", {{"pushTypeCode", "0909"}, {"nickname", "하늘"}}}, "하늘 님이 \n방문을 거절했어요.",
       Click::Close, nullptr, {}},
      {"post-it", {"", {{"pushTypeCode", "0910"}, {"fromUserSeqNo", "31"}, {"nickname", "하늘"}}},
       "하늘님으로부터\n포스트잇이 도착했어요.", Click::Close, "Communication/GetSendMemoList", {}},
      {"work memo", {"", {{"pushTypeCode", "0912"}, {"fromUserSeqNo", "31"}, {"nickname", "하늘"}}},
       "하늘님으로부터\n업무 포스트잇이 도착했어요.", Click::Close, "Communication/GetReceiveWorkMemoList", {}},
  };
  // The friend list a received request reloads names who asked.
  backend.Script("Member/GetFriendInformation",
                 Reply::Envelope(200, "ok",
                                 {{"userFriendCount", "1"},
                                  {"userFriendList", nlohmann::ordered_json::array({{{"userSeqNo", "31"},
                                                                                     {"nickname", "하늘"},
                                                                                     {"userFriendStatusCode", "0603"}}})}}));
  int id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, a reload from an earlier case to the same path, such as the two family
    // information ones, would satisfy the later case.
    backend.ClearRecorded();
    UI::PlimoraUICommonPopup* popup = Deliver("a" + std::to_string(++id), c.message);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ContentOf(popup), c.popup);
    // Accept and Decline cases are the popups with two buttons, so both captions are checked; a
    // Close case has one button that matters.
    if (c.click != Click::Close) {
      EXPECT_EQ(CaptionOf(popup->ConfirmButton()), "수락");
      EXPECT_EQ(CaptionOf(popup->cancelButton.get()), "거절");
      ASSERT_TRUE(popup->cancelButton->gameObject()->activeSelf());
      EXPECT_EQ(Sent(c.path), 0u) << "nothing is answered before the user does";
    }
    // Close and Accept both tap the confirm button, and Decline alone uses the cancel button.
    Engine::Button* button = c.click == Click::Decline ? popup->cancelButton.get() : popup->ConfirmButton();
    ASSERT_TRUE(Tap(popup, button)) << "the tap closes the popup";
    ASSERT_TRUE(Quiet());
    // A null path marks a reaction that ends with its popup, as with the declined town visit; it
    // must not trigger the family reload either.
    if (!c.path) {
      EXPECT_TRUE(backend.Requests("Member/GetFamilyUserInformation").empty());
      continue;
    }
    const auto sent = backend.Requests(c.path);
    ASSERT_FALSE(sent.empty()) << c.path;
    for (const auto& [name, value] : c.fields) EXPECT_EQ(sent[0].Field(name), value) << name;
  }
}

// Follows an accepted town invite through both outcomes: a fresh one leads on to the town check,
// an old one to the expiry popup. The Y answer is sent in either case.
TEST_F(CloudServicesPushActionsTest, AnAcceptedTownInviteGoesToTheTownOnlyWithinAMinuteOfItsSending) {
  backend.Script("Member/SetInviteFriendIntoSpaceAcceptYn", Reply::Envelope(200, "ok"));
  // The town is scripted as private, so a visit stops at a popup right after the check and the
  // test needs no town scene.
  backend.Script("Space/GetTown", Reply::Envelope(200, "ok", {{"userTownOpenYn", "N"}, {"userTownEditYn", "N"}}));
  struct Case {
    const char* name;
    std::chrono::seconds age;
    bool fresh;
  };
  // The clock stands still, so the age is exactly the one given.
  Engine::WallClock::TEST_Set(Clock::now(), Engine::WallClock::UtcOffset());
  // The 59 s and 60 s cases pin the limit: an age of exactly one minute already counts as expired.
  const Case cases[] = {{"sent 10 s ago", 10s, true},
                        {"sent 59 s ago", 59s, true},
                        {"sent 60 s ago", 60s, false},
                        {"sent 120 s ago", 120s, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend.ClearRecorded();
    UI::PlimoraUICommonPopup* popup =
        Deliver(c.name, {"", {{"pushTypeCode", "0907"}, {"fromUserSeqNo", "31"}, {"nickname", "하늘"}},
                         SentMs(Engine::WallClock::Now() - c.age)});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Sent("Member/GetInviteFriendIntoSpace"), 1u) << "the pending invitations are reloaded at once";
    ASSERT_TRUE(Tap(popup, popup->ConfirmButton())) << "the tap closes the popup";
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(backend.LastRequest("Member/SetInviteFriendIntoSpaceAcceptYn")->Field("acceptYn"), "Y");
    // The emptiness check comes first because back() on an empty list is undefined.
    const bool expired = !PopupTexts().empty() && PopupTexts().back() == "이미 만료된 초대입니다.";
    EXPECT_EQ(expired, !c.fresh);
    // The visit begins with the town check; a private town ends it there, with its popup.
    if (c.fresh) {
      EXPECT_TRUE(TickUntil([&] {
        const auto texts = PopupTexts();
        return std::find(texts.begin(), texts.end(), "비공개 설정된 타운입니다.") != texts.end();
      }));
      ASSERT_TRUE(backend.LastRequest("Space/GetTown").has_value());
      // The town asked for is that of the sender, user 31 of the message.
      EXPECT_EQ(backend.LastRequest("Space/GetTown")->Field("userSeqNo"), "31");
    } else {
      EXPECT_TRUE(backend.Requests("Space/GetTown").empty());
    }
    // Popups left open would still be in PopupTexts() for the next case, where an old text could
    // pass for a new one.
    for (UI::PlimoraUICommonPopup* open : OpenPopups()) open->ClosePopup();
    engine.Frames(2);
  }
}

// This push type raises no popup and causes none of the three reloads that the neighbouring types
// use.
TEST_F(CloudServicesPushActionsTest, AnAcceptedTownVisitOfTheUsersInvitationChangesNothing) {
  EXPECT_EQ(Deliver("v1", {"", {{"pushTypeCode", "0908"}, {"fromUserSeqNo", "31"}, {"nickname", "하늘"}}}), nullptr);
  for (const char* path : {"Member/GetFriendInformation", "Member/GetFamilyUserInformation",
                           "Member/GetInviteFriendIntoSpace"})
    EXPECT_EQ(Sent(path), 0u) << path;
}

TEST_F(CloudServicesPushActionsTest, AWorkMemoTheUserSentAnnouncesNothing) {
  // With the signed-in user's own number as sender, HandleMessage returns before it looks up an
  // action, so neither the popup nor the memo reload of the "work memo" case happens.
  const std::string own = Client().UserSeqNo();
  EXPECT_EQ(Deliver("w1", {"", {{"pushTypeCode", "0912"}, {"fromUserSeqNo", own}, {"nickname", "개발자"}}}), nullptr);
  EXPECT_EQ(Sent("Communication/GetReceiveWorkMemoList"), 0u);
}

}  // namespace
}  // namespace Plimora
