#include "plimora/campus/OrganizationManager.h"

#include <gtest/gtest.h>

#include <string>

#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/session/SessionManager.h"

namespace Plimora::Network {
namespace {

using Json = nlohmann::ordered_json;
using Plimora::Dev::Reply;
constexpr const char* kLoadPath = "Organization/GetUserOrgInformation";
constexpr const char* kTeamsPath = "Organization/GetTeamList";

Json Member(const std::string& userSeqNo, const std::string& organizationSeqNo, const std::string& openYn) {
  return {{"userSeqNo", userSeqNo},
          {"nickname", "n" + userSeqNo},
          {"phoneNo", "p" + userSeqNo},
          {"profileImageFilePath", "i" + userSeqNo},
          {"employeeInformation", {{"employeeName", "e" + userSeqNo}, {"employeeId", "E" + userSeqNo}, {"jobTitleCode", "J"}}},
          {"workInformation", {{"userInformationOpenYn", openYn}}},
          {"organizationInformation", {{"organizationSeqNo", organizationSeqNo}}},
          {"teamInformation", {{"organizationTeamCode", "T" + userSeqNo}}}};
}

class OrganizationManagerTest : public NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    SignInAndSettle();
    own = Client().UserSeqNo();
    updates = manager().OnUpdateMyOrgListener.Add([this] { ++updated; });
  }
  void TearDown() override {
    manager().OnUpdateMyOrgListener.Remove(updates);
    NetworkManagerTest::TearDown();
  }
  OrganizationManager& manager() { return *OrganizationManager::Instance(); }
  // One own-record load against `reply`, until its requests (and the team tree's) are over.
  void Load(Reply reply) {
    backend.ClearRecorded();
    backend.Script(kLoadPath, std::move(reply));
    manager().GetMyOrganizationInfo();
    ASSERT_TRUE(backend.WaitForRequest(kLoadPath, std::chrono::seconds(2)));
    SettleRequests();
  }
  Reply Members(Json list) {
    return Reply::Envelope(200, "ok", {{"userOrgInformationCount", std::to_string(list.size())},
                                       {"userOrgInformationList", std::move(list)}});
  }

  std::string own;
  int updated = 0;
  Engine::EventHandle updates = 0;
};

TEST_F(OrganizationManagerTest, TheOwnEntryOfTheAnswerBecomesTheOwnRecordAndLoadsTheTeamTree) {
  backend.Script(kTeamsPath, Reply::Envelope(200, "ok", {{"organizationSeqNo", "9"}, {"organizationSeqName", "Lab"}}));
  Load(Members(Json::array({Member("1", "4", "Y"), Member(own, "9", "N")})));

  ASSERT_EQ(backend.Requests(kLoadPath).size(), 1u);
  EXPECT_EQ(backend.Requests(kLoadPath)[0].Field("userSeqNo"), own);
  EXPECT_TRUE(manager().HasOrg());
  EXPECT_TRUE(manager().IsSecret());
  EXPECT_EQ(manager().MyOrganizationSeqNo(), "9");
  EXPECT_EQ(manager().UserTeamCode(), "T" + own);
  EXPECT_EQ(manager().AllOrgUserInfos().size(), 2u);
  const auto teams = backend.Requests(kTeamsPath);
  ASSERT_EQ(teams.size(), 1u);
  EXPECT_EQ(teams[0].Field("organizationSeqNo"), "9");
  ASSERT_TRUE(manager().AllTeamList().has_value());
  EXPECT_EQ(manager().AllTeamList()->organizationSeqName, "Lab");
  EXPECT_EQ(updated, 1);
}

TEST_F(OrganizationManagerTest, AnAnswerWithoutTheOwnUserKeepsWhatWasHeld) {
  // Nothing held (the sign-in's record forgotten): no own record, no team tree, nobody told.
  Load(Reply::HttpError(400, 10999, "refused"));
  Load(Members(Json::array({Member("1", "4", "Y")})));
  EXPECT_FALSE(manager().HasOrg());
  EXPECT_EQ(manager().MyOrganizationSeqNo(), "");
  EXPECT_EQ(manager().AllOrgUserInfos().size(), 1u);
  EXPECT_TRUE(backend.Requests(kTeamsPath).empty());
  EXPECT_EQ(updated, 0);

  // Held: the members are replaced, the own record stays and still counts as this load's.
  Load(Members(Json::array({Member(own, "9", "Y")})));
  Load(Members(Json::array({Member("2", "4", "Y"), Member("3", "4", "Y")})));
  EXPECT_TRUE(manager().HasOrg());
  EXPECT_EQ(manager().MyOrganizationSeqNo(), "9");
  EXPECT_FALSE(manager().IsSecret());
  EXPECT_EQ(manager().AllOrgUserInfos().size(), 2u);
  EXPECT_EQ(backend.Requests(kTeamsPath).size(), 1u);
  EXPECT_EQ(updated, 2);
}

TEST_F(OrganizationManagerTest, AFailedLoadMeansNoOrganisationButKeepsTheLists) {
  Load(Members(Json::array({Member(own, "9", "Y")})));
  ASSERT_TRUE(manager().HasOrg());
  Load(Reply::HttpError(400, 10999, "refused"));
  EXPECT_FALSE(manager().HasOrg());
  EXPECT_FALSE(manager().IsSecret());
  EXPECT_EQ(manager().MyOrganizationSeqNo(), "");
  EXPECT_EQ(manager().AllOrgUserInfos().size(), 1u);
}

TEST_F(OrganizationManagerTest, TheMembersBecomeMemberRecordsInAnswerOrderAndAreFoundByExactNickname) {
  Load(Members(Json::array({Member("7", "9", "Y"), Member(own, "9", "Y"), Member("8", "9", "Y")})));
  const std::vector<MemberData>& members = manager().OrgMemberData();
  ASSERT_EQ(members.size(), 3u);
  const std::string order[] = {"7", own, "8"};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(order[i]);
    EXPECT_EQ(members[i].userSeqNo, order[i]);
    EXPECT_EQ(members[i].nickname, "n" + order[i]);
    EXPECT_EQ(members[i].phoneNo, "p" + order[i]);
    EXPECT_EQ(members[i].profileImageFilePath, "i" + order[i]);
  }
  ASSERT_TRUE(manager().SearchOrgUser("n8").has_value());
  EXPECT_EQ(manager().SearchOrgUser("n8")->userSeqNo, "8");
  EXPECT_FALSE(manager().SearchOrgUser("N8").has_value()) << "case counts";
  EXPECT_FALSE(manager().SearchOrgUser("n").has_value()) << "no part matches";
}

// Any flag but "Y" draws the secret look at every reload; only "N" makes the user secret.
TEST_F(OrganizationManagerTest, AProfileNotOpenDrawsTheSecretLookAtEveryReload) {
  struct Case {
    const char* openYn;
    bool drawn, secret;
  };
  const Case cases[] = {{"N", true, true}, {"N", true, true}, {"Y", false, false}, {"", true, false}};
  SessionManager* session = SessionManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("flag \"") + c.openYn + "\"");
    session->TEST_SetSecretMaskIdx(-1);
    Load(Members(Json::array({Member(own, "9", c.openYn)})));
    EXPECT_EQ(session->SecretMaskIdx() != -1, c.drawn);
    EXPECT_EQ(manager().IsSecret(), c.secret);
  }
}

TEST_F(OrganizationManagerTest, AStatusUpdateSendsTheOwnEmployeeFieldsAndReloadsOnlyOnSuccess) {
  constexpr const char* kUpdatePath = "Organization/UpdateUserOrgInformation";
  Load(Members(Json::array({Member(own, "9", "Y")})));
  for (const bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "refused" : "accepted");
    backend.ClearRecorded();
    backend.Script(kUpdatePath, refused ? Reply::HttpError(400, 10999, "no") : Reply::Envelope(200, "ok"));
    backend.Script(kLoadPath, Members(Json::array({Member(own, "9", "N")})));
    manager().UpdateMyOrganizationInfo("3506", "N");
    ASSERT_TRUE(backend.WaitForRequest(kUpdatePath, std::chrono::seconds(2)));
    SettleRequests();
    const auto sent = backend.Requests(kUpdatePath);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("employeeName"), "e" + own);
    EXPECT_EQ(sent[0].Field("employeeId"), "E" + own);
    EXPECT_EQ(sent[0].Field("userWorkStatusCode"), "3506");
    EXPECT_EQ(sent[0].Field("userInformationOpenYn"), "N");
    EXPECT_EQ(backend.Requests(kLoadPath).size(), refused ? 0u : 1u);
    EXPECT_EQ(manager().IsSecret(), !refused);
  }
}

}  // namespace
}  // namespace Plimora::Network
