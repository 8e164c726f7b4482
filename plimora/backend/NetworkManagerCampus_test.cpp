// The organisation, team-calendar and meeting-room operations of the callback client against the
// dev backend's own services: the default profile's organisation "1" with its teams T1 > T11 and
// its colleague 김하나 (desk 3/4/12), and its meeting rooms.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "plimora/backend/HeardCalls.h"
#include "plimora/backend/NetworkManagerTesting.h"

namespace Plimora::Network {
namespace {

using NM = NetworkManager;
using Json = Engine::JsonValue;

// Signs in before each test and waits until the requests of the sign-in have ended, so that a test
// records only its own. Heard is for calls that report through callbacks, Fire for calls that have
// none, and Hire puts the developer at a known desk for the tests that depend on one.
class NetworkManagerCampusTest : public NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    LoadSceneWithPopups();
    SignInAndSettle();
  }
  // The call's callbacks, once one of them ran.
  HeardCalls Heard(const std::function<void(NM&, HeardCalls&)>& call) {
    // The call fills this local through references, so it may be returned only after the callback
    // has run and the remaining requests have settled. Settling after the first callback also lets
    // a second, unwanted one be counted.
    HeardCalls heard;
    call(Client(), heard);
    EXPECT_TRUE(TickUntil([&] { return heard.Any(); }));
    SettleRequests();
    return heard;
  }
  // A request without callbacks, once its reply was handled.
  void Fire(const std::function<void(NM&)>& call, const char* path) {
    // An earlier request to the same path would end the wait below at once; the joining test, for
    // one, removes the employee twice, first through Hire and then itself.
    backend.ClearRecorded();
    call(Client());
    EXPECT_TRUE(TickUntil([&] { return backend.LastRequest(path).has_value(); })) << path;
    SettleRequests();
  }
  // The signed-in developer at desk 3/4/1, and the own record loaded.
  void Hire() {
    // The default profile employs the developer elsewhere: hired afresh here.
    Fire([](NM& c) { c.RemoveUserOrg(c.UserSeqNo()); }, "Organization/RemoveUserOrg");
    // The desk goes in as the three texts 3, 4 and 1, followed by its position 1.5, 0 and -3. The
    // job title J2 is what a later update changes to J3.
    Fire([](NM& c) { c.AddUserOrg(c.UserSeqNo(), "개발자", "E-1001", "J2", "3", "4", "1", "1.5", "0", "-3"); },
         "Organization/AddUserOrg");
    // AddUserOrg changes only the backend; the manager's own copy, which the tests read through
    // MyInfo, has to be fetched separately.
    OrganizationManager::Instance()->GetMyOrganizationInfo();
    ASSERT_TRUE(TickUntil([] { return OrganizationManager::Instance()->HasOrg(); }));
    SettleRequests();
  }
};

// Four keys lead to the same colleague and have to give the same record; the fifth is a number
// that belongs to nobody.
TEST_F(NetworkManagerCampusTest, EachOneKeySearchFindsTheColleagueAndAMissOnlyFails) {
  struct Search {
    const char* name;
    std::function<void(NM&, HeardCalls&)> call;
    bool found;
  };
  const std::vector<Search> searches = {
      {"by number", [](NM& c, HeardCalls& h) { c.GetEmployeeBySeqNo("1", h.Record<EmployeeSearchResult>(), h.Failed()); }, true},
      {"by id", [](NM& c, HeardCalls& h) { c.GetEmployeeById("E-2001", h.Record<EmployeeSearchResult>(), h.Failed()); }, true},
      {"by name", [](NM& c, HeardCalls& h) { c.GetEmployeeByName("김하나", h.Record<EmployeeSearchResult>(), h.Failed()); }, true},
      {"by phone, sealed on the way",
       [](NM& c, HeardCalls& h) { c.GetEmployeeByPhoneNo("01012345678", h.Record<EmployeeSearchResult>(), h.Failed()); },
       true},
      {"by a phone nobody has",
       [](NM& c, HeardCalls& h) { c.GetEmployeeByPhoneNo("01099999999", h.Record<EmployeeSearchResult>(), h.Failed()); },
       false},
  };
  for (const Search& s : searches) {
    SCOPED_TRACE(s.name);
    const HeardCalls heard = Heard(s.call);
    // A hit gives one value and no failure, a miss gives one failure and no value; the failure
    // callback is not an extra to an empty result.
    ASSERT_EQ(heard.values.size(), s.found ? 1u : 0u);
    EXPECT_EQ(heard.failed, s.found ? 0 : 1);
    if (s.found) {
      // Names one member from each part of the record: the person, the team T11 and the seat 12.
      ExpectContains(heard.values[0], {{"employeeInfo", {{"employeeId", "E-2001"}, {"employeeName", "김하나"}}},
                                       {"teamInformation", {{"organizationTeamCode", "T11"}}},
                                       {"officeSeatInformation", {{"officeSeatNo", "12"}}}});
    }
  }
}

// Follows one employment from start to end: joined, seated, updated, found by nickname and
// removed. The steps build on each other, so their order matters.
TEST_F(NetworkManagerCampusTest, AnEmployeeJoinsUnderTheSealedNameSitsAtTheDeskAndLeaves) {
  Hire();
  const auto& own = OrganizationManager::Instance()->MyInfo();
  EXPECT_EQ(own->employeeInformation.employeeName, "개발자") << "the sealed name opened under the shared key";
  EXPECT_EQ(own->organizationInformation.organizationSeqNo, "1");
  // The first of the three position texts given in Hire, returned as text and unchanged.
  EXPECT_EQ(own->officeSeatInformation.officeSeatLocationX, "1.5");

  // Asks for 3 and 4, the first two parts of the desk, which the developer shares with the
  // colleague.
  const HeardCalls desks = Heard([](NM& c, HeardCalls& h) {
    c.GetOfficeSeatEmployeeList("3", "4", h.Record<GetOfficeSeatEmployeeListResult>(), h.Failed());
  });
  ASSERT_EQ(desks.values.size(), 1u);
  // The developer at desk 1 and the colleague at desk 12 make two. Counts come as text in these
  // replies, hence the quotes.
  EXPECT_EQ(desks.values[0]["officeSeatEmployeeCount"], "2");

  EXPECT_EQ(Heard([](NM& c, HeardCalls& h) {
              // Changes the job title from J2 to J3, sets the work status 3503 and passes false
              // for the open flag, which the search below reads back as N.
              c.UpdateUserOrgInformation("개발자", "E-1001", "J3", "3503", false, h.Bare(), h.Failed());
            }).bare,
            1);
  // Read through another call than the one that wrote, so the new values must have been stored and
  // not just acknowledged.
  const HeardCalls byNickname = Heard([](NM& c, HeardCalls& h) {
    c.GetUserOrgInformationByNickName("개발자", h.Record<GetUserOrgInfoResult>(), h.Failed());
  });
  ASSERT_EQ(byNickname.values.size(), 1u);
  ExpectContains(byNickname.values[0],
                 {{"userOrgInformationCount", "1"},
                  {"userOrgInformationList",
                   Json::array({{{"workInformation", {{"userWorkStatusCode", "3503"}, {"userInformationOpenYn", "N"}}},
                                 {"employeeInformation", {{"jobTitleCode", "J3"}}}}})}});

  Fire([](NM& c) { c.RemoveUserOrg(c.UserSeqNo()); }, "Organization/RemoveUserOrg");
  // For someone without an employment this lookup succeeds with a count of 0, unlike the employee
  // searches, where a miss is a failure.
  const HeardCalls gone = Heard([](NM& c, HeardCalls& h) {
    c.GetUserOrgInformationBySeqNo(c.UserSeqNo(), h.Record<GetUserOrgInfoResult>(), h.Failed());
  });
  ASSERT_EQ(gone.values.size(), 1u);
  EXPECT_EQ(gone.values[0]["userOrgInformationCount"], "0");
}

// Works without Hire: the default profile already has the developer in T11 next to the colleague,
// which gives the count of 2 in the tree and on the page.
TEST_F(NetworkManagerCampusTest, TheTeamTreeIsListedByPageAndRenamed) {
  // Fetches the tree anew on each call, so the second use sees the rename. When no value came it
  // returns an empty Json instead of reading the first element of an empty list.
  const auto tree = [&] {
    HeardCalls heard = Heard([](NM& c, HeardCalls& h) { c.GetTeamList("1", h.Record<GetTeamListResult>(), h.Failed()); });
    EXPECT_EQ(heard.values.size(), 1u);
    return heard.values.empty() ? Json() : heard.values[0];
  };
  ExpectContains(tree(), {{"organizationSeqNo", "1"},
                          {"organizationTeamList",
                           Json::array({{{"organizationTeamCode", "T1"},
                                         {"teamGroup", Json::array({{{"organizationTeamCode", "T11"},
                                                                     {"oraganizationTeamName", "플랫폼팀"},
                                                                     {"organizationTeamCount", "2"}}})}}})}});
  // UpdateTeam has no callback, so its effect shows only in the tree and the page read afterwards.
  Fire([](NM& c) { c.UpdateTeam("1", "T11", "플랫폼2팀"); }, "Organization/UpdateTeam");
  EXPECT_EQ(tree()["organizationTeamList"][0]["teamGroup"][0]["oraganizationTeamName"], "플랫폼2팀");
  // With 1 and 20 as the paging arguments both members fit on one page, so the page count is 1.
  // The new team name has to appear here as well.
  const HeardCalls page = Heard([](NM& c, HeardCalls& h) {
    c.GetTeamUserListByPage("T11", "1", "20", h.Record<GetTeamUserListByPageResult>(), h.Failed());
  });
  ASSERT_EQ(page.values.size(), 1u);
  ExpectContains(page.values[0], {{"organizationTeamName", "플랫폼2팀"},
                                  {"totalTeamUserCount", "2"},
                                  {"totalPageCount", "1"},
                                  {"organizationTeamList", Json::array({{{"employeeInformation", {{"employeeName", "개발자"}}}},
                                                                        {{"employeeInformation",
                                                                          {{"employeeName", "김하나"}}}}})}});
  // An unknown team is a failure, not an empty page.
  EXPECT_EQ(Heard([](NM& c, HeardCalls& h) {
              c.GetTeamUserListByPage("T9", "1", "20", h.Record<GetTeamUserListByPageResult>(), h.Failed());
            }).failed,
            1)
      << "no such team";
}

TEST_F(NetworkManagerCampusTest, ARoomIsReservedOnceForATimeAndOnlyItsOwnerChangesIt) {
  Hire();
  const HeardCalls catalogue = Heard(
      [](NM& c, HeardCalls& h) { c.GetMeetingRoomList("1", "", "", h.Record<AllMeetingRoomInfo>(), h.Failed()); });
  ASSERT_EQ(catalogue.values.size(), 1u);
  // The outer list has one entry for each pair of floor and module; the rooms themselves lie two
  // levels deeper, two of them in the first entry.
  ASSERT_EQ(catalogue.values[0]["meetingRoomList"].size(), 2u) << "one entry for each floor and module";
  EXPECT_EQ(catalogue.values[0]["meetingRoomList"][0]["floorMeetingRoomList"]["moduleMeetingRoomList"].size(), 2u);

  // Makes one reservation for the same room and day and turns the outcome into a text: "reserved",
  // the code of the refusal, or "nothing" when no callback ran.
  const auto reserve = [&](const char* start, const char* end) {
    std::vector<std::string> codes;
    const HeardCalls heard = Heard([&](NM& c, HeardCalls& h) {
      // The failure callback of this call takes the code as its argument, so it is written out
      // here. It must raise the failure count itself, because Heard waits until some callback has
      // been noted.
      c.CreateMeetingRoomReservation("1", "3", "4", "1", "2026-12-28", "Sync", start, end, h.Bare(),
                                     [&codes, &h](const std::string& code) {
                                       codes.push_back(code);
                                       ++h.failed;
                                     });
    });
    return heard.bare == 1 ? std::string("reserved") : codes.empty() ? std::string("nothing") : codes[0];
  };
  EXPECT_EQ(reserve("10:00", "11:00"), "reserved");
  // 10:30 lies within the meeting from 10:00 to 11:00, so this one is refused.
  EXPECT_EQ(reserve("10:30", "11:30"), "13002") << "the refusal's code reaches the screen as text";
  EXPECT_EQ(reserve("11:00", "12:00"), "reserved") << "back to back is no overlap";

  const HeardCalls day = Heard([](NM& c, HeardCalls& h) {
    c.GetMeetingRoomReservation("3", "4", "1", "2026-12-28", h.Record<GetMeetingRoomReservationResult>(), h.Failed());
  });
  ASSERT_EQ(day.values.size(), 1u);
  // The meetings at 10:00 and 11:00 are there; the refused one has left no trace.
  EXPECT_EQ(day.values[0]["meetingRoomStatus"][0]["meetingRoomReservationCount"], "2");
  const HeardCalls month = Heard([](NM& c, HeardCalls& h) {
    c.GetMyMeetingRoomReservation("2026", "12", h.Record<GetMyMeetingReservationResult>(), h.Failed());
  });
  ASSERT_EQ(month.values.size(), 1u);
  EXPECT_EQ(month.values[0]["meetingCount"], "2");
  // The reservation call hands back no number for the new meeting, so it is taken from the month's
  // list. The change and both deletions below refer to this one meeting.
  const std::string meeting = month.values[0]["meetingRoomReservationList"][0]["meetingSeqNo"];

  EXPECT_EQ(Heard([&](NM& c, HeardCalls& h) {
              c.SetMeetingRoomReservation("1", "3", "4", "1", meeting, "2026-12-28", "Review", h.Bare(), h.Failed());
            }).bare,
            1);
  EXPECT_EQ(Heard([&](NM& c, HeardCalls& h) {
              c.DeleteMeetingRoomReservation("1", "3", "4", "1", meeting, "2026-12-28", "Review", h.Bare(), h.Failed());
            }).bare,
            1);
  // The same deletion once more: the meeting is gone by now, so the call fails.
  EXPECT_EQ(Heard([&](NM& c, HeardCalls& h) {
              c.DeleteMeetingRoomReservation("1", "3", "4", "1", meeting, "2026-12-28", "Review", h.Bare(), h.Failed());
            }).failed,
            1)
      << "a refused deletion fails bare";
}

TEST_F(NetworkManagerCampusTest, TheTeamCalendarKeepsItsEventsAndLosesThemAllAtOnce) {
  // The call takes no failure callback, so a refusal would show as a bare count of 0 once the wait
  // in Heard gives up.
  for (const char* date : {"2026/12/01", "2026/12/15"})
    ASSERT_EQ(Heard([date](NM& c, HeardCalls& h) { c.CreateTeamSchedule("T11", date, "Standup", h.Bare()); }).bare, 1);
  // Gives "failed" when the lookup brought no value, so a broken lookup cannot be mistaken for an
  // empty calendar.
  const auto count = [&] {
    const HeardCalls heard = Heard([](NM& c, HeardCalls& h) {
      c.GetTeamSchedule("T11", "2026", "12", h.Record<TeamSchedule>(), h.Failed());
    });
    return heard.values.empty() ? std::string("failed") : heard.values[0]["teamEventCount"].get<std::string>();
  };
  EXPECT_EQ(count(), "2");
  EXPECT_EQ(Heard([](NM& c, HeardCalls& h) { c.DeleteAllTeamSchedule("T11", "1", h.Bare()); }).bare, 1);
  // The emptied calendar still answers with a value whose count is 0.
  EXPECT_EQ(count(), "0");
}

}  // namespace
}  // namespace Plimora::Network
