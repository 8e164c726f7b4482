#include "plimora/campus/OrganizationManager.h"

#include <gtest/gtest.h>

#include <string>

#include "plimora/backend/NetworkManagerTesting.h"

namespace Plimora::Network {
namespace {

using Json = nlohmann::ordered_json;
using Plimora::Dev::Reply;
constexpr const char* kLoadPath = "Organization/GetUserOrgInformation";
constexpr const char* kTeamsPath = "Organization/GetTeamList";

Json Member(const std::string& userSeqNo, const std::string& organizationSeqNo, const std::string& openYn) {
  return {{"userSeqNo", userSeqNo},
          {"nickname", "n" + userSeqNo},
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

}  // namespace
}  // namespace Plimora::Network
