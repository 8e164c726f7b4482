/*
 * Runs the reservation service against a test backend that records requests, so a test can check
 * both what was sent and what came back. The fixture signs a user in and logs the change event and
 * the fetch callback into one list, which makes their order visible. Requests are answered over
 * later ticks, so the helpers wait for a callback before returning. Most tests book first, then
 * fetch the month to see what the backend really holds.
 */
#include "plimora/campus/ZurIduzManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/campus/OrganizationManager.h"

namespace Plimora::Network {
namespace {

// The dev user 1001 works for the default organisation "1", whose rooms 1 and 2 are on 3F module 4.
class ZurIduzManagerTest : public NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    LoadSceneWithPopups();
    SignInAndSettle();
    // Without an organisation no callback would ever run, and the helpers would wait in vain.
    ASSERT_TRUE(OrganizationManager::Instance()->HasOrg());
    changed = service().OnReservationDataChanged.Add([this] { heard.push_back("changed"); });
  }
  void TearDown() override {
    // The service is one per process and outlives the fixture, so the handler, which captures this
    // test, has to be removed.
    service().OnReservationDataChanged.Remove(changed);
    NetworkManagerTest::TearDown();
  }
  static ZurIduzManager& service() { return *ZurIduzManager::Instance(); }
  // "booked", or the refusal's code.
  std::string Book(int startHour, int startMinute, int endHour, int endMinute, const char* title = "Sync") {
    // Starts empty and is filled by whichever callback runs, so a non-empty text means the request
    // was answered.
    std::string outcome;
    service().CreateReservation(title, "3", "4", "1", {2026, 12, 28}, {2026, 12, 28, startHour, startMinute},
                                {2026, 12, 28, endHour, endMinute}, [&] { outcome = "booked"; },
                                [&](const std::string& code) { outcome = code; });
    EXPECT_TRUE(TickUntil([&] { return !outcome.empty(); }));
    return outcome;
  }
  void FetchMonth(int year, int month) {
    bool done = false;
    service().GetMyMeetingRoomReservation(year, month, [&] {
      heard.push_back("callback");
      done = true;
    });
    ASSERT_TRUE(TickUntil([&] { return done; }));
  }
  // Needs a fetch to have succeeded first, as the optional is read without a test. The reference
  // points into the service's stored result, which the next fetch overwrites.
  const std::vector<MeetingReservationInfo>& Stored() {
    return service().MyMeetingReservationResult()->meetingRoomReservationList;
  }
  // "ok" or "refused", once the request is answered.
  std::string Answer(void (ZurIduzManager::*call)(const MeetingReservationInfo&, ZurIduzManager::Action,
                                                  ZurIduzManager::Action),
                     const MeetingReservationInfo& info) {
    std::string outcome;
    (service().*call)(info, [&] { outcome = "ok"; }, [&] { outcome = "refused"; });
    EXPECT_TRUE(TickUntil([&] { return !outcome.empty(); }));
    return outcome;
  }

  std::vector<std::string> heard;
  Engine::EventHandle changed = 0;
};

TEST_F(ZurIduzManagerTest, BookingSendsTheDayAndTimesAndASecondBookingOfTheSameTimeIsRefused) {
  EXPECT_EQ(Book(9, 30, 10, 30), "booked");
  const auto sent = backend.LastRequest("MeetingRoom/CreateMeetingRoomReservation");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->Field("organizationSeqNo"), "1");
  EXPECT_EQ(sent->Field("meetingDate"), "2026-12-28");
  EXPECT_EQ(sent->Field("meetingStartDatetime"), "2026-12-28 09:30:00");
  EXPECT_EQ(sent->Field("meetingEndDatetime"), "2026-12-28 10:30:00");
  EXPECT_EQ(sent->Field("ownUserSeqNo"), "1001");
  // 10:00 to 11:00 overlaps the booked 9:30 to 10:30 by half an hour in the same room, and the
  // code arrives through the failure callback.
  EXPECT_EQ(Book(10, 0, 11, 0), "13002");
}

// The month is stored and announced before the caller hears of it; a fetch of another month
// replaces the list whole, an empty month too.
TEST_F(ZurIduzManagerTest, AMonthIsStoredAndAnnouncedBeforeTheCallersCallback) {
  ASSERT_EQ(Book(9, 0, 10, 0), "booked");
  // Same room and day, but 14:00 to 15:00 is clear of 9:00 to 10:00, so both bookings stand and
  // the month holds two.
  ASSERT_EQ(Book(14, 0, 15, 0, "Review"), "booked");
  FetchMonth(2026, 12);
  EXPECT_EQ(heard, (std::vector<std::string>{"changed", "callback"}));
  EXPECT_EQ(backend.LastRequest("MeetingRoom/GetMyMeetingRoomReservation")->Field("meetingMonth"), "12");
  ASSERT_EQ(Stored().size(), 2u);
  EXPECT_EQ(Stored()[0].meetingDate, "2026/12/28");
  EXPECT_EQ(Stored()[0].meetingStartTime, "2026-12-28T09:00:00");

  // Emptied so that the next comparison sees the second fetch alone.
  heard.clear();
  FetchMonth(2027, 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"changed", "callback"}));
  // The month travels as a plain number, "1" and not "01", unlike the padded months in a booking's
  // date.
  EXPECT_EQ(backend.LastRequest("MeetingRoom/GetMyMeetingRoomReservation")->Field("meetingMonth"), "1");
  EXPECT_TRUE(Stored().empty()) << "January has none, and December's are gone";
}

// A change carries the title alone: the reservation keeps its room and times. Another user's
// reservation is the server's to refuse, and the refusal reaches the screen.
TEST_F(ZurIduzManagerTest, AChangeRetitlesOnlyAndRefusalsReachTheCaller) {
  ASSERT_EQ(Book(9, 0, 10, 0), "booked");
  FetchMonth(2026, 12);
  ASSERT_EQ(Stored().size(), 1u);
  // A copy, because later fetches replace the stored list, and because the edits below must not
  // reach the service's own data.
  MeetingReservationInfo mine = Stored()[0];
  mine.meetingName = "Planning";
  // Changed on purpose to show that it is not sent: the request has no start field, and the
  // refetched reservation still begins at 9:00.
  mine.meetingStartTime = "2026-12-28T16:00:00";
  EXPECT_EQ(Answer(&ZurIduzManager::UpdateReservation, mine), "ok");
  const auto change = backend.LastRequest("MeetingRoom/SetMeetingRoomReservation");
  ASSERT_TRUE(change);
  EXPECT_EQ(change->Field("meetingName"), "Planning");
  EXPECT_EQ(change->Field("meetingDate"), "2026/12/28") << "as received";
  EXPECT_FALSE(change->Field("meetingStartDatetime"));
  FetchMonth(2026, 12);
  EXPECT_EQ(Stored()[0].meetingName, "Planning");
  EXPECT_EQ(Stored()[0].meetingStartTime, "2026-12-28T09:00:00");

  // Booked with user 1002's token, in room 2, so it does not collide with the 9:00 booking in room
  // 1.
  const auto theirs = PostAs(backend.TEST_IssueToken(1002), "MeetingRoom/CreateMeetingRoomReservation",
                             {{"organizationSeqNo", "1"}, {"officeFloorNo", "3"}, {"officeModuleNo", "4"},
                              {"meetingRoomSeqNo", "2"}, {"meetingDate", "2026-12-28"}, {"meetingName", "Theirs"},
                              {"ownUserSeqNo", "1002"}, {"meetingStartDatetime", "2026-12-28 09:00:00"},
                              {"meetingEndDatetime", "2026-12-28 10:00:00"}});
  ASSERT_TRUE(theirs);
  MeetingReservationInfo other = mine;
  // The two reservations were made one after the other, so the other user's number is taken to be
  // the next one: if mine is 7, theirs is 8.
  other.meetingSeqNo = std::to_string(std::stoi(mine.meetingSeqNo) + 1);
  other.meetingRoomSeqNo = "2";
  EXPECT_EQ(Answer(&ZurIduzManager::UpdateReservation, other), "refused");
  EXPECT_EQ(Answer(&ZurIduzManager::DeleteReservation, other), "refused");
  // The same call succeeds on the user's own reservation, so the refusals above come from
  // ownership and not from a malformed request.
  EXPECT_EQ(Answer(&ZurIduzManager::DeleteReservation, mine), "ok");
  FetchMonth(2026, 12);
  EXPECT_TRUE(Stored().empty());
}

TEST_F(ZurIduzManagerTest, WithoutAnOrganisationNothingIsAskedAndNothingAnswers) {
  OrganizationManager::Instance()->SetEmptyInfo();
  // Drops what signing in and setting up had already sent, so the empty lists below speak for this
  // test only.
  backend.ClearRecorded();
  bool answered = false;
  service().GetMeetingRoomList([&](const AllMeetingRoomInfo&) { answered = true; });
  service().GetMyMeetingRoomReservation(2026, 12, [&] { answered = true; });
  // Success and failure set the same flag, since a booking without an organisation must not report
  // either.
  service().CreateReservation("Sync", "3", "4", "1", {2026, 12, 28}, {2026, 12, 28, 9}, {2026, 12, 28, 10},
                              [&] { answered = true; }, [&](const std::string&) { answered = true; });
  // Gives a request sent by mistake time to go out and be answered before the checks.
  engine.Frames(5);
  SettleRequests();
  EXPECT_FALSE(answered);
  EXPECT_TRUE(backend.Requests("MeetingRoom/GetMeetingRoomList").empty());
  EXPECT_TRUE(backend.Requests("MeetingRoom/GetMyMeetingRoomReservation").empty());
  EXPECT_TRUE(backend.Requests("MeetingRoom/CreateMeetingRoomReservation").empty());
  EXPECT_TRUE(heard.empty());
}

TEST_F(ZurIduzManagerTest, TheCatalogueComesForTheWholeOrganisation) {
  std::optional<AllMeetingRoomInfo> catalogue;
  service().GetMeetingRoomList([&](const AllMeetingRoomInfo& result) { catalogue = result; });
  ASSERT_TRUE(TickUntil([&] { return catalogue.has_value(); }));
  const auto sent = backend.LastRequest("MeetingRoom/GetMeetingRoomList");
  // Empty floor and module fields are sent as they are, and the answer then covers all the
  // organisation's rooms.
  EXPECT_EQ(sent->Field("officeFloorNo"), "");
  EXPECT_EQ(sent->Field("officeModuleNo"), "");
  ASSERT_EQ(catalogue->meetingRoomList.size(), 2u);
  EXPECT_EQ(catalogue->meetingRoomList[0].floorMeetingRoomList.moduleMeetingRoomList.size(), 2u);
}

}  // namespace
}  // namespace Plimora::Network
