/*
 * Checks the order of the data fetch after sign-in: nothing else is requested until the ground
 * list has been answered, then the family, the memo lists and the invites follow. The test scripts
 * the replies and signs in through the fixture's helper. It looks once while the ground reply is
 * still held back and again after the sign-in event. A family number of 0 must skip the family
 * request but nothing else.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plimora/backend/NetworkManagerSocialTesting.h"
#include "plimora/campus/WorkMemoManager.h"
#include "plimora/social/MemberManager.h"
#include "plimora/social/SpaceMemoManager.h"

namespace Plimora::Network {
namespace {

using Json = nlohmann::ordered_json;
constexpr const char* kFamilyPath = "Member/GetFamilyUserInformation";
// Requested once in both cases, unlike kFamilyPath, which depends on the family number.
constexpr const char* kAfterGrounds[] = {
    "Communication/GetReceiveMemoList", "Communication/GetReceiveMessageList", "Communication/GetReceiveWorkMemoList",
    "Communication/GetSendMemoList",    "Communication/GetSendMessageList",    "Communication/GetSendWorkMemoList",
    "Member/GetInviteFriendIntoSpace",  "Organization/GetUserOrgInformation"};

class NetworkManagerAccountDataTest : public NetworkManagerHomeTest {
 protected:
  // The sign-in service's part, with the family number the sign-in record carries.
  void SignInWithFamily(std::int32_t familySeqNo) {
    ASSERT_TRUE(Await(MiboNetworkManager::Instance().SignInV3(DevUser())));
    UserData& user = MiboNetworkManager::Instance().GetUserData();
    // A copy of the record is edited and stored back before the success handler runs, because the
    // fetch started there reads the family number.
    ResSignIn record = *user.signInInfo();
    record.userInfo.familySeqNo = familySeqNo;
    user.SetSignInV2Info(record);
    Client().OnSuccessSigninFromSignIn();
  }
};

TEST_F(NetworkManagerAccountDataTest, AfterTheGroundsTheFetchLoadsTheFamilyTheMemoListsAndThePendingInvites) {
  struct Case {
    const char* name;
    std::int32_t familySeqNo;
    // Serves as the expected number of family requests and of members, since the scripted family
    // has one user.
    std::size_t familyLoads;
  };
  const Case cases[] = {{"with a family", 55, 1}, {"without one", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Members left from the previous case would spoil the count for the case without a family.
    MemberManager::Instance()->CleanUp(true);
    backend.ClearRecorded();
    // The grounds answer late, so that anything sent before them shows.
    backend.Script("Space/GetGroundList", Reply::HttpError(400, 10604, "no ground").WithDelay(300ms));
    backend.Script(kFamilyPath, Reply::Envelope(200, "ok",
                                                {{"familySeqNo", "55"},
                                                 {"familyUserList", Json::array({{{"userSeqNo", "1001"}}})}}));
    backend.Script("Communication/GetReceiveMemoList", Reply::Envelope(200, "ok", {{"receiveMemo", Json::array({{{"memoSeqNo", "5"}}})}}));
    backend.Script("Communication/GetReceiveWorkMemoList",
                   Reply::Envelope(200, "ok", {{"receiveMemo", Json::array({{{"workMemoSeqNo", "6"}}})}}));
    Engine::LogCapture log;
    backend.Script("Member/GetInviteFriendIntoSpace",
                   Reply::Envelope(200, "ok", Json::array({{{"userSeqNo", "31"}, {"invitationDatetime", "2026-12-27 21:00:00"}}})));
    int signins = 0;
    const auto handle = Client().OnSigninEvent.Add([&] { ++signins; });
    SignInWithFamily(c.familySeqNo);
    ASSERT_TRUE(backend.WaitForRequest("Space/GetGroundList", 2s));
    // The predicate is never true, so this simply runs 150 ms, well inside the 300 ms the ground
    // reply is delayed.
    TickUntil([] { return false; }, 150ms);
    EXPECT_EQ(backend.Requests(kFamilyPath).size(), 0u) << "the grounds come first";
    for (const char* path : kAfterGrounds) EXPECT_EQ(backend.Requests(path).size(), 0u) << path;

    // The ground list was refused with 400, yet the sign-in must still complete.
    ASSERT_TRUE(TickUntil([&] { return signins == 1; }));
    SettleRequests();
    Client().OnSigninEvent.Remove(handle);
    const auto family = backend.Requests(kFamilyPath);
    ASSERT_EQ(family.size(), c.familyLoads);
    if (!family.empty()) {
      EXPECT_EQ(family[0].Field("familySeqNo"), "55");
    }
    EXPECT_EQ(MemberManager::Instance()->MemberList().size(), c.familyLoads);
    // The list counts as initialized even when no family was loaded.
    EXPECT_TRUE(MemberManager::Instance()->IsInitializedMemberList());
    for (const char* path : kAfterGrounds) EXPECT_EQ(backend.Requests(path).size(), 1u) << path;
    ASSERT_EQ(SpaceMemoManager::Instance()->ReceivedMemoList().size(), 1u);
    ASSERT_EQ(WorkMemoManager::Instance()->ReceivedMemoList().size(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "invite Time : 2026-12-27 21:00:00"));
  }
}

}  // namespace
}  // namespace Plimora::Network
