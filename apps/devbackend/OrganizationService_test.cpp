/*
 * Checks the organisation routes from outside: each test posts requests as the signed-in dev user
 * 1001 and compares the JSON replies. Changes are confirmed by a second request that reads the
 * state back, not by looking into the service. Join and Sealed supply what several tests need, a
 * join request for user 1002 and text encrypted as the service expects it. The expected names,
 * desks and roles come from the default profile, so a change to its organisation data has to be
 * matched here.
 */
#include "apps/devbackend/OrganizationService.h"

#include <gtest/gtest.h>

#include <string>

#include "apps/devbackend/DefaultProfileTest.h"
#include "apps/devbackend/ProfileSettings.h"

namespace Plimora::Dev {
namespace {

// The default profile's organisation "1": the dev user 1001 at desk 3/4/1, its colleague 2001 at 3/4/12;
// the second dev user 1002 is no employee.
class OrganizationServiceTest : public DefaultProfileTest {
 protected:
  // Returns only the reply's code, with 0 standing in when there is none, which cannot be mistaken
  // for the 200 of a success. Everything but the name and the desk is fixed, so a refusal comes
  // down to one of these two or to an earlier join.
  int Join(const std::string& sealedName, const std::string& seat) {
    return Post("Organization/AddUserOrg", {{"userSeqNo", "1002"},
                                            {"userName", sealedName},
                                            {"userEmployeeId", "E-1"},
                                            {"userJobTitleCode", "J1"},
                                            {"userLocationFloorNo", "3"},
                                            {"userLocationModuleNo", "4"},
                                            {"userLocationSeatNo", seat},
                                            {"userSeatLocationX", "0"},
                                            {"userSeatLocationY", "0"},
                                            {"userSeatLocationZ", "0"}})
        .value("code", 0);
  }
  // Builds a cipher of its own from the default profile's settings; with another key text or salt
  // the service could not open the result. EXPECT is used because the ASSERT macros return without
  // a value and so do not fit a function that returns a string.
  std::string Sealed(const std::string& clear) {
    ProfileSettings settings;
    Json document;
    EXPECT_TRUE(ReadJsonFile(DevBackend::DefaultProfileFolder() / "settings.json", document));
    EXPECT_TRUE(ProfileSettings::Read(document, "settings.json", settings));
    return FieldCipher(settings.aesKeyText, settings.keyDerivationSalt).AesEncrypt(clear);
  }
};

TEST_F(OrganizationServiceTest, AnEmployeeJoinsOnlyUnderAnEncryptedNameAndAtAFreeDesk) {
  struct Case {
    const char* name;
    std::string userName;
    const char* seat;
    bool joins;
  };
  // The order counts. The desk cases come before the successful join, since afterwards AddUserOrg
  // would refuse them as "already an employee" and the desk would go untested. "twice" comes last
  // and asks for desk 3, so that the taken desk 2 is not what refuses it.
  const Case cases[] = {
      {"a name in the clear", "개발자2", "2", false},
      {"an empty name", "", "2", false},
      {"a colleague's desk", Sealed("개발자2"), "12", false},
      {"the dev user's desk", Sealed("개발자2"), "1", false},
      {"a sealed name at a free desk", Sealed("개발자2"), "2", true},
      {"twice", Sealed("개발자2"), "3", false},
  };
  for (const Case& c : cases) {
    // Names the case in a failure message, as all cases share one EXPECT line.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Join(c.userName, c.seat) == 200, c.joins);
  }
  // Empty name fields do not filter, so the user number alone decides. The name comes back in
  // clear although it was sent sealed.
  const nlohmann::json found = Post("Organization/GetUserOrgInformation",
                                    {{"userName", ""}, {"userNickname", ""}, {"userSeqNo", "1002"}});
  ASSERT_EQ(found["result"]["userOrgInformationList"].size(), 1u);
  EXPECT_EQ(found["result"]["userOrgInformationList"][0]["employeeInformation"]["employeeName"], "개발자2");
}

// Leaves the other three keys empty, so the phone number alone has to find the employee. The same
// number sent in clear must fail at decryption, before any comparison.
TEST_F(OrganizationServiceTest, APhoneSearchWantsTheNumberEncrypted) {
  const auto search = [&](const std::string& phone) {
    return Post("Organization/GetEmployee",
                {{"employeeSeqNo", ""}, {"employeeId", ""}, {"employeeName", ""}, {"employeePhoneNo", phone}});
  };
  EXPECT_EQ(search(Sealed("01012345678"))["result"]["employeeInfo"]["employeeName"], "김하나");
  EXPECT_NE(search("01012345678").value("code", 0), 200);
}

// The server's own rules, whatever the form says: only the signed-in employee, a known status, Y or N.
TEST_F(OrganizationServiceTest, AnUpdateChangesOnlyTheSignedInEmployeeWithAKnownStatus) {
  // Varies the three fields the server checks and keeps the rest valid, so each refusal below has
  // a single cause.
  const auto update = [&](const std::string& user, const std::string& status, const std::string& openYn) {
    return Post("Organization/UpdateUserOrgInformation", {{"userSeqNo", user},
                                                          {"employeeName", "개발자"},
                                                          {"employeeId", "E-1001"},
                                                          {"jobTitleCode", "J1"},
                                                          {"userWorkStatusCode", status},
                                                          {"userInformationOpenYn", openYn}})
        .value("code", 0);
  };
  // In turn: somebody else's number, a code just past the last known one, a status that is sent
  // but empty, and an empty open flag.
  EXPECT_NE(update("2001", "3503", "Y"), 200);
  EXPECT_NE(update("1001", "3509", "Y"), 200);
  EXPECT_NE(update("1001", "", "Y"), 200);
  EXPECT_NE(update("1001", "3503", ""), 200);
  // The accepted update uses values other than the defaults 3501 and Y, so the reading below shows
  // that they were really stored.
  EXPECT_EQ(update("1001", "3506", "N"), 200);
  const nlohmann::json own = Post("Organization/GetUserOrgInformation",
                                  {{"userName", ""}, {"userNickname", ""}, {"userSeqNo", "1001"}});
  const nlohmann::json& work = own["result"]["userOrgInformationList"][0]["workInformation"];
  EXPECT_EQ(work["userWorkStatusCode"], "3506");
  EXPECT_EQ(work["userWorkStatusCodeName"], "오후 반차");
  EXPECT_EQ(work["userInformationOpenYn"], "N");
}

// A colleague without an account cannot answer: the asker is told once, and asking again swaps.
TEST_F(OrganizationServiceTest, ASeatChangeWithAColleagueWhoHasNotJoinedSwapsWhenAskedAgain) {
  // Carries no sender: the service takes the asker from the bearer token.
  const auto request = [&] {
    return Post("Organization/RequestEmployeeSeatChange",
                {{"targetOfficeFloorNo", "3"}, {"targetOfficeModuleNo", "4"}, {"targetOfficeSeatNo", "12"}})
        .value("code", 0);
  };
  const auto seatOf = [&](const char* user) {
    const nlohmann::json found =
        Post("Organization/GetUserOrgInformation", {{"userName", ""}, {"userNickname", ""}, {"userSeqNo", user}});
    return found["result"]["userOrgInformationList"][0]["officeSeatInformation"]["officeSeatNo"].get<std::string>();
  };
  // The first request leaves only a notice behind, so the asker must still sit at desk 1. The
  // second finds the notice and swaps, which is checked for both sides: 1001 gets desk 12 and 2001
  // gets desk 1.
  EXPECT_EQ(request(), OrganizationService::kColleagueNotJoinedCode);
  EXPECT_EQ(seatOf("1001"), "1");
  EXPECT_EQ(request(), 200);
  EXPECT_EQ(seatOf("1001"), "12");
  EXPECT_EQ(seatOf("2001"), "1");
  // The key is left out when there is no request, so its absence shows that a swap without
  // approval went past the list of pending requests.
  EXPECT_EQ(Post("Organization/GetEmployeeSeatChange", {{"userSeqNo", "1001"}})["result"].count("sendSeatChange"), 0u)
      << "nothing is left pending";
}

TEST_F(OrganizationServiceTest, TheSeatListGivesEachOccupantsTeamRoleAndNickname) {
  const auto seated = [&](const char* floor, const char* module) {
    return Post("Organization/GetOfficeSeatEmployeeList",
                {{"organizationSeqNo", "1"}, {"officeFloorNo", floor}, {"officeModuleNo", module}})["result"]
               ["officeSeatEmployeeList"];
  };
  // This module seats exactly one employee, whose role 3301 differs from the default 3302 and so
  // must have been read from the organisation data.
  const nlohmann::json leader = seated("2", "1");
  ASSERT_EQ(leader.size(), 1u);
  EXPECT_EQ(leader[0]["teamInformation"]["organizationTeamRoleCode"], "3301");
  EXPECT_EQ(leader[0]["userInformation"]["userNickname"], "세나") << "the seeded nickname, without an account";
  const nlohmann::json own =
      Post("Organization/GetUserOrgInformation", {{"userName", ""}, {"userNickname", ""}, {"userSeqNo", "1001"}});
  for (const nlohmann::json& entry : seated("3", "4")) {
    if (entry["userInformation"]["userSeqNo"] != "1001") continue;
    EXPECT_EQ(entry["teamInformation"]["organizationTeamRoleCode"], "3302");
    // Two routes have to agree on the nickname, as both prefer the one from the account. The next
    // line keeps two empty texts from passing as agreement.
    EXPECT_EQ(entry["userInformation"]["userNickname"], own["result"]["userOrgInformationList"][0]["nickname"]);
    EXPECT_NE(entry["userInformation"]["userNickname"], "");
  }
}

// A search that finds nobody is refused, so the client moves on to the next kind; a lookup carries the
// user at the top level with the phone number sealed, a team page only nested; seats name their place.
TEST_F(OrganizationServiceTest, SearchesAnswerTheirOwnShapesAndRefuseWhenNobodyIsFound) {
  // Leaves the user number empty on purpose: with a number, a search that finds nobody would
  // succeed with an empty list and not be refused.
  const auto lookup = [&](const std::string& name, const std::string& nickname) {
    return Post("Organization/GetUserOrgInformation", {{"userName", name}, {"userNickname", nickname}, {"userSeqNo", ""}});
  };
  EXPECT_NE(lookup("없는사람", "").value("code", 0), 200);
  EXPECT_NE(lookup("", "없는별명").value("code", 0), 200);
  const nlohmann::json byNickname = lookup("", "하나");
  ASSERT_EQ(byNickname["result"]["userOrgInformationList"].size(), 1u) << byNickname.dump();
  const nlohmann::json& hana = byNickname["result"]["userOrgInformationList"][0];
  EXPECT_EQ(hana["employeeInformation"]["employeeName"], "김하나");
  // Comparing sealed texts works only as long as the cipher gives the same output for the same
  // number each time.
  EXPECT_EQ(hana["phoneNo"], Sealed("01012345678"));
  // Floor "3" and module "4" are turned into display names and a scene name; the seeded colleague
  // has no position, so the floor location falls back to "0".
  const nlohmann::json& seat = hana["officeSeatInformation"];
  EXPECT_EQ(seat["officeFloorName"], "3층");
  EXPECT_EQ(seat["officeModuleName"], "4모듈");
  EXPECT_EQ(seat["officeFloorSceneName"], "NQ_R&D_3F");
  EXPECT_EQ(seat["officeFloorLocationX"], "0");

  // Both members of the team fit on the first page of 20, so the list size equals the size of the
  // team.
  const nlohmann::json page =
      Post("Organization/GetTeamUserListByPage", {{"organizationTeamCode", "T11"}, {"pageNo", "1"}, {"itemCountPage", "20"}});
  ASSERT_EQ(page["result"]["organizationTeamList"].size(), 2u) << page.dump();
  for (const nlohmann::json& member : page["result"]["organizationTeamList"]) {
    // The phone key stays with an empty text while the nickname key is gone; the nickname must
    // still be there in the nested part.
    EXPECT_EQ(member["phoneNo"], "");
    EXPECT_FALSE(member.contains("nickname"));
    EXPECT_FALSE(member["userInformation"]["userNickname"].get<std::string>().empty());
  }
}

}  // namespace
}  // namespace Plimora::Dev
