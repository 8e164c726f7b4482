/*
 * Drives the calendar routes through posted forms, as a client would, and checks the codes and
 * JSON that come back. The fixture's helpers reduce a reply to its code or to short text lines,
 * and the tests switch users by replacing the token between requests. Event numbers are written
 * out as literals, so the order of successful creates in a test matters: another create placed
 * earlier would shift the numbers after it.
 */
#include "apps/devbackend/CalendarService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/devbackend/DefaultProfileTest.h"

namespace Plimora::Dev {
namespace {

// Ask returns the whole reply, Code just its code and Month the listed events, so a test can
// compare a month in a single line.
class CalendarServiceTest : public DefaultProfileTest {
 protected:
  nlohmann::json Ask(const std::string& path, const httplib::Params& form) { return Post(path, form); }
  // A reply without a code counts as 0, so it fails a check for 200 but satisfies one for "not
  // 200".
  int Code(const std::string& path, const httplib::Params& form) { return Ask(path, form).value("code", 0); }
  // The month's events as "seqNo date name".
  std::vector<std::string> Month(const std::string& kind, const httplib::Params& form) {
    const std::string p = kind == "Family" ? "family" : "team";
    nlohmann::json reply = Ask("Calendar/Get" + kind + "Schedule", form);
    // EXPECT lets the helper carry on and return, where ASSERT cannot be used because the function
    // returns a value.
    EXPECT_EQ(reply.value("code", 0), 200) << reply.dump();
    std::vector<std::string> out;
    for (const auto& e : reply["result"][p + "EventList"])
      out.push_back(e[p + "EventSeqNo"].get<std::string>() + " " + e[p + "EventDate"].get<std::string>() + " " +
                    e[p + "EventName"].get<std::string>());
    // The count is sent as text, so it is compared with the text of the number of lines.
    EXPECT_EQ(reply["result"][p + "EventCount"], std::to_string(out.size()));
    return out;
  }
  using Lines = std::vector<std::string>;
};

TEST_F(CalendarServiceTest, AFamilysEventsAreKeptByMonthForItsMembersAlone) {
  // The creator, 1001, is the member in whose name the requests below succeed.
  const std::string family = Ask("Member/CreateFamily", {{"userSeqNo", "1001"}})["result"]["familySeqNo"];
  const auto create = [&](const char* date, const char* name) {
    return Code("Calendar/CreateFamilySchedule", {{"familySeqNo", family},
                                                  {"familyEventDate", date},
                                                  {"familyEventName", name},
                                                  {"familyEventTypeCode", "402"}});
  };
  // These three take the numbers 1, 2 and 3. The later date is created first so that the listing
  // has to sort, and the 2027 event must stay out of December 2026.
  ASSERT_EQ(create("2026/12/24", "Party"), 200);
  ASSERT_EQ(create("2026/12/03", "Birthday"), 200);
  ASSERT_EQ(create("2027/01/01", "New year"), 200);
  EXPECT_NE(create("2026-12-24", "Party"), 200) << "the calendar's own date form only";
  EXPECT_NE(create("2026/12/24", ""), 200);
  const httplib::Params december = {{"familySeqNo", family}, {"EventYear", "2026"}, {"EventMonth", "12"}};
  EXPECT_EQ(Month("Family", december), (Lines{"2 2026/12/03 Birthday", "1 2026/12/24 Party"}));
  const nlohmann::json reply = Ask("Calendar/GetFamilySchedule", december);
  EXPECT_EQ(reply["result"]["familyEventList"][0]["familyEventTypeCode"], "402");
  EXPECT_EQ(reply["result"]["familyEventMonth"], "12");
  EXPECT_NE(Code("Calendar/GetFamilySchedule", {{"familySeqNo", family}, {"eventYear", "2026"}, {"eventMonth", "12"}}),
            200)
      << "the month keys begin with capitals";

  // Event 1 moves from the 24th to the 25th and changes its name, still under the same number.
  ASSERT_EQ(Code("Calendar/UpdateFamilySchedule", {{"familySeqNo", family},
                                                   {"familyEventSeqNo", "1"},
                                                   {"familyEventDate", "2026/12/25"},
                                                   {"familyEventName", "Dinner"},
                                                   {"familyEventTypeCode", "405"}}),
            200);
  ASSERT_EQ(Code("Calendar/DeleteFamilySchedule", {{"familySeqNo", family}, {"familyEventSeqNo", "2"}}), 200);
  EXPECT_EQ(Month("Family", december), Lines{"1 2026/12/25 Dinner"});
  // The same deletion again finds nothing to remove and has to say so.
  EXPECT_NE(Code("Calendar/DeleteFamilySchedule", {{"familySeqNo", family}, {"familyEventSeqNo", "2"}}), 200);

  // User 1002 is signed in but not in the family, so CalendarKey refuses both the read and the
  // create before any event is touched.
  token = backend.TEST_IssueToken(1002);
  EXPECT_NE(Code("Calendar/GetFamilySchedule", december), 200) << "an outsider reads nothing";
  EXPECT_NE(create("2026/12/31", "Intruder"), 200);
}

// The dev user 1001 works in T11, its colleague 2002 in T1: a team's events are its own members' to
// change, anyone's to read.
TEST_F(CalendarServiceTest, ATeamsEventsAreItsMembersToChangeAndGoAllAtOnce) {
  const auto create = [&](const char* team, const char* date) {
    return Code("Calendar/CreateTeamSchedule",
                {{"organizationTeamCode", team}, {"teamEventDate", date}, {"teamEventName", "Standup"}});
  };
  ASSERT_EQ(create("T11", "2026/12/01"), 200);
  ASSERT_EQ(create("T11", "2026-12-02"), 200) << "the team calendar sends dashes";
  // Refused before a number is taken, which is why the T1 event created further down gets 3.
  EXPECT_NE(create("T1", "2026/12/01"), 200) << "another team's calendar";
  const httplib::Params t11 = {{"organizationTeamCode", "T11"}, {"EventYear", "2026"}, {"EventMonth", "12"}};
  const httplib::Params t1 = {{"organizationTeamCode", "T1"}, {"EventYear", "2026"}, {"EventMonth", "12"}};
  EXPECT_EQ(Month("Team", t11), (Lines{"1 2026/12/01 Standup", "2 2026/12/02 Standup"})) << "answered with slashes";
  ASSERT_EQ(Code("Calendar/UpdateTeamSchedule", {{"organizationTeamCode", "T11"},
                                                 {"teamEventSeqNo", "2"},
                                                 {"teamEventDate", "2026/12/09"},
                                                 {"teamEventName", "Review"},
                                                 {"teamEventTypeCode", "405"}}),
            200);
  // From here the requests come from 2002, who may change T1 and only read T11.
  token = backend.TEST_IssueToken(2002);
  ASSERT_EQ(create("T1", "2026/12/01"), 200);
  EXPECT_NE(Code("Calendar/DeleteTeamSchedule", {{"organizationTeamCode", "T11"}, {"teamEventSeqNo", "1"}}), 200)
      << "a colleague of another team";
  EXPECT_EQ(Month("Team", t11).size(), 2u) << "read by anyone";
  // The team check passes here, since 2002 works in T1. The refusal comes from the search: event 1
  // lies in T11's calendar, not in T1's.
  EXPECT_NE(Code("Calendar/DeleteTeamSchedule", {{"organizationTeamCode", "T1"}, {"teamEventSeqNo", "1"}}), 200)
      << "an event of another team";
  token = backend.TEST_IssueToken(1001);
  ASSERT_EQ(Code("Calendar/DeleteTeamSchedule", {{"organizationTeamCode", "T11"}, {"teamEventSeqNo", "1"}}), 200);
  EXPECT_EQ(Month("Team", t11), Lines{"2 2026/12/09 Review"});
  ASSERT_EQ(Code("Calendar/DeleteAllTeamSchedule", {{"organizationTeamCode", "T11"}}), 200);
  // The cleared team still answers 200 with an empty list, which the Month helper checks on the
  // way.
  EXPECT_EQ(Month("Team", t11), Lines{});
  // T1's event outlives the clearing of T11, and its number 3 shows that teams draw from the same
  // counter. The asker is 1001, reading another team's calendar.
  EXPECT_EQ(Month("Team", t1), Lines{"3 2026/12/01 Standup"});
}

}  // namespace
}  // namespace Plimora::Dev
