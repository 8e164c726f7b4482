/*
 * Checks the family calls of the callback client together with the member service, the user name
 * cache, the local home files and the guide's dialog. The fixture starts each test in family 77; a
 * test scripts the replies, makes a call, waits until the client is quiet and then compares the
 * requests sent with the state left behind. Much of it is about order, so several callbacks record
 * the family number or the member count at the moment they run. A family that cannot be loaded has
 * to be gone, files included, before the caller hears.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "plimora/backend/NetworkManagerSocialTesting.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/core/UserManager.h"
#include "plimora/editing/HomeJsonManager.h"
#include "plimora/social/MemberManager.h"
#include "plimora/world/TownTalkAssets.h"

namespace Plimora::Network {
namespace {

using Json = nlohmann::ordered_json;
constexpr const char* kFamilyInfoPath = "Member/GetFamilyUserInformation";
constexpr const char* kGuideTalk = "host 님의 가족이 되었어님비!";

class NetworkManagerFamilyTest : public NetworkManagerSocialTest {
 protected:
  void SetUp() override {
    NetworkManagerSocialTest::SetUp();
    TownTalkAssets::Register();
    NPCDialogUI::RegisterTemplate();
    // The known starting family. Later checks for 77 show that a call left it alone, and 55 or 88
    // that it was replaced.
    Members().familySeqNo = "77";
  }
  static MemberManager& Members() { return *MemberManager::Instance(); }
  // The line the guide's dialog box shows, or nothing.
  static std::string GuideLine() { return NPCDialogUI::Current() ? NPCDialogUI::Current()->Content() : ""; }
  // A family of the signed-in user and one other member.
  Json FamilyWithMe(const std::string& familySeqNo) {
    // The list has to hold the signed-in user, because the member service drops a family that
    // lacks them. The other member is called host, the name the guide's line is expected to
    // contain.
    return {{"familySeqNo", familySeqNo},
            {"familyUserCount", "2"},
            {"familyUserList",
             Json::array({{{"userSeqNo", "31"}, {"nickname", "host"}, {"familyUserTypeCode", "0501"}},
                          {{"userSeqNo", Client().UserSeqNo()}, {"nickname", "me"}}})}};
  }
};

TEST_F(NetworkManagerFamilyTest, EachFamilyRequestPostsItsFormToItsPath) {
  struct Case {
    const char* path;
    std::function<void(NetworkManager&)> call;
    Plimora::Dev::NameValues form;
  };
  const Case cases[] = {
      {"Member/CreateFamily", [](NetworkManager& c) { c.CreateFamily({}); }, {{"userSeqNo", "<me>"}}},
      {"Member/SetInviteFamilyAcceptYn", [](NetworkManager& c) { c.SetInviteFamilyAcceptYn("31", "55", "Y"); },
       {{"familySeqNo", "55"}, {"userSeqNo", "31"}, {"acceptYn", "Y"}}},
      {kFamilyInfoPath, [](NetworkManager& c) { c.GetFamilyUserinfo(NetworkManager::Action{}, NetworkManager::Action{}); },
       {{"familySeqNo", "77"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The refusal keeps each row to its own request; an accepted CreateFamily, for example, would
    // send a reload as well.
    backend.Script(c.path, Reply::HttpError(400, 10201, "refused"));
    c.call(Client());
    ASSERT_TRUE(Quiet());
    ExpectOneForm(c.path, c.form);
    backend.ClearRecorded();
  }
}

TEST_F(NetworkManagerFamilyTest, ALoadedFamilyReachesTheMemberServiceBeforeTheCaller) {
  backend.Script(kFamilyInfoPath, Reply::Envelope(200, "ok", FamilyWithMe("77")));
  // Filled inside the callback, so the single entry 2 shows both that the caller heard once and
  // that the two members were already in place.
  std::vector<std::size_t> membersAtCallback;
  int failed = 0;
  Client().GetFamilyUserinfo([&] { membersAtCallback.push_back(Members().MemberList().size()); }, [&] { ++failed; });
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(membersAtCallback, std::vector<std::size_t>{2});
  EXPECT_EQ(failed, 0);
  ASSERT_TRUE(Members().MyMemberData());
  EXPECT_EQ(Members().MyMemberData()->nickname, "me");
  EXPECT_TRUE(Members().IsInitializedMemberList());
  EXPECT_EQ(UserManager::Instance()->GetUserName("31"), "host") << "the members are cached";
  EXPECT_EQ(Members().familySeqNo, "77");
}

// A refusal, or a family that no longer lists the user, drops the family before the caller hears;
// a reply that came is still a success to the caller.
TEST_F(NetworkManagerFamilyTest, AFamilyThatCannotBeLoadedIsDroppedBeforeTheCallerHears) {
  struct Case {
    const char* name;
    Plimora::Dev::Reply reply;
    const char* callback;
  };
  // In the second row the request itself succeeds, but the list names user 31 alone. The family is
  // dropped just as after a refusal, yet it is the success callback that runs.
  const Case cases[] = {
      {"refused", Reply::HttpError(400, 10201, "no family"), "failed"},
      {"without me",
       Reply::Envelope(200, "ok", {{"familySeqNo", "77"}, {"familyUserList", Json::array({{{"userSeqNo", "31"}}})}}),
       "succeeded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous round left the number at -1, so the family is put back before each case.
    Members().familySeqNo = "77";
    backend.ClearRecorded();
    backend.Script(kFamilyInfoPath, c.reply);
    const std::filesystem::path familyHome = HomeJsonManager::FamilyHomeJsonFilePath(77);
    // Both files must exist beforehand, or their absence at the end would prove nothing.
    WriteLocal(HomeJsonManager::HomeJsonFilePath(), "{}");
    WriteLocal(familyHome, "{}");
    int leaved = 0;
    std::vector<std::string> heard;
    std::vector<std::size_t> updates;
    // Both handlers write to variables of this round and are removed before it ends.
    const auto leftHandle = Members().OnFamilyLeaved.Add([&] { ++leaved; });
    const auto updateHandle =
        Members().OnFamilyDataUpdate.Add([&](const std::vector<MemberData>& list) { updates.push_back(list.size()); });
    // Joins the callback's name with the family number it sees. A refusal must give "failed -1";
    // "failed 77" would mean that the caller heard before the family was dropped.
    Client().GetFamilyUserinfo([&] { heard.push_back("succeeded " + Members().familySeqNo); },
                               [&] { heard.push_back("failed " + Members().familySeqNo); });
    ASSERT_TRUE(Quiet());
    Members().OnFamilyLeaved.Remove(leftHandle);
    Members().OnFamilyDataUpdate.Remove(updateHandle);
    EXPECT_EQ(heard, std::vector<std::string>{std::string(c.callback) + " -1"});
    EXPECT_EQ(leaved, 1);
    // One update with an empty list: listeners hear of the loss once.
    EXPECT_EQ(updates, std::vector<std::size_t>{0});
    EXPECT_TRUE(Members().MemberList().empty());
    EXPECT_FALSE(Members().MyMemberData());
    EXPECT_EQ(Sent("Space/GetGroundList"), 1u) << "the family ground went with the family";
    EXPECT_FALSE(Exists(HomeJsonManager::HomeJsonFilePath()));
    EXPECT_FALSE(Exists(familyHome)) << "the family's home file went while its number was still known";
  }
}

TEST_F(NetworkManagerFamilyTest, ANewFamilyTakesItsNumberAndIsReloadedBeforeTheCallerHears) {
  struct Case {
    const char* name;
    Json familySeqNo;
  };
  // The same number as JSON text and as a JSON integer, which take different branches in
  // OnSuccessCreateFamily and must both end as "88".
  const Case cases[] = {{"text", "88"}, {"number", 88}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend.ClearRecorded();
    // Starting from -1, the 88 seen later can come only from the replies.
    Members().familySeqNo = "-1";
    backend.Script("Member/CreateFamily", Reply::Envelope(200, "ok", {{"familySeqNo", c.familySeqNo}}));
    backend.Script(kFamilyInfoPath, Reply::Envelope(200, "ok", FamilyWithMe("88")));
    std::vector<std::string> familyAtCallback;
    Client().CreateFamily([&] { familyAtCallback.push_back(Members().familySeqNo); });
    ASSERT_TRUE(Quiet());
    EXPECT_EQ(familyAtCallback, std::vector<std::string>{"88"});
    // The reload asks for 88, so the number was stored before its form was built.
    ExpectOneForm(kFamilyInfoPath, {{"familySeqNo", "88"}});
    EXPECT_EQ(Members().MemberList().size(), 2u);
  }
}

TEST_F(NetworkManagerFamilyTest, AnAcceptedFamilyInviteJoinsShowsTheGuideAfterTheReloadAndMakesTheFamilyGround) {
  backend.Script("Member/SetInviteFamilyAcceptYn", Reply::Envelope(200, "ok"));
  backend.Script(kFamilyInfoPath, Reply::Envelope(200, "ok", FamilyWithMe("55")));
  std::vector<bool> guideShownAtUpdate;
  // Notes at each family update whether the guide is already open. The expected single false means
  // that the popup follows the handover of the loaded family.
  Members().OnFamilyDataUpdate.Add(
      [&](const std::vector<MemberData>&) { guideShownAtUpdate.push_back(NPCDialogUI::Current() != nullptr); });
  Client().SetInviteFamilyAcceptYn("31", "55", "Y");
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(Members().familySeqNo, "55");
  ExpectOneForm(kFamilyInfoPath, {{"familySeqNo", "55"}});
  EXPECT_EQ(guideShownAtUpdate, std::vector<bool>{false}) << "the guide follows the handed-over family";
  // The dialog may need more ticks after the requests have settled, so its text is awaited and not
  // read once.
  EXPECT_TRUE(TickUntil([] { return GuideLine() == kGuideTalk; })) << "the guide names the host";
  ExpectOneForm("Space/CreateGroundFamilyHome", {{"userSeqNo", "<me>"}, {"familySeqNo", "55"}});
  ASSERT_EQ(Sent("Space/GetGroundList"), 1u) << "the new ground is listed";
  ASSERT_TRUE(Client().MyFamilyGroundData());
  // The ground's name begins with the new family's number, which ties the listed ground to family
  // 55 and not to 77.
  EXPECT_EQ(Client().MyFamilyGroundData()->groundName, "55_FamilyHome.json");
}

TEST_F(NetworkManagerFamilyTest, ADeclinedFamilyInviteOnlyReloadsAndAnyOtherAnswerNothing) {
  struct Case {
    const char* acceptYn;
    std::size_t reloads;
  };
  // The answer is compared exactly: "y" counts neither as acceptance nor as refusal, and neither
  // does the empty text.
  const Case cases[] = {{"N", 1}, {"y", 0}, {"", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.acceptYn);
    backend.ClearRecorded();
    backend.Script("Member/SetInviteFamilyAcceptYn", Reply::Envelope(200, "ok"));
    backend.Script(kFamilyInfoPath, Reply::Envelope(200, "ok", FamilyWithMe("77")));
    Client().SetInviteFamilyAcceptYn("31", "55", c.acceptYn);
    ASSERT_TRUE(Quiet());
    // The answer goes to the server unchanged, even when the client has no follow-up for it.
    ExpectOneForm("Member/SetInviteFamilyAcceptYn", {{"familySeqNo", "55"}, {"userSeqNo", "31"}, {"acceptYn", c.acceptYn}});
    EXPECT_EQ(Members().familySeqNo, "77");
    EXPECT_EQ(Sent(kFamilyInfoPath), c.reloads);
    // Rows without a reload have no recorded request to look into, so the field is read only when
    // one is expected.
    if (c.reloads > 0) {
      EXPECT_EQ(backend.LastRequest(kFamilyInfoPath)->Field("familySeqNo"), "77");
    }
    EXPECT_EQ(Sent("Space/CreateGroundFamilyHome"), 0u);
    EXPECT_EQ(NPCDialogUI::Current(), nullptr) << "no guide talk";
  }
}

// Without a failure callback a refusal ends in the client's own handling: no follow-up, no popup.
TEST_F(NetworkManagerFamilyTest, ARefusedFamilyChangeHasNoFollowUp) {
  const std::function<void(NetworkManager&)> calls[] = {
      [](NetworkManager& c) { c.CreateFamily([] { ADD_FAILURE() << "the caller hears nothing of a refusal"; }); },
      [](NetworkManager& c) { c.SetInviteFamilyAcceptYn("31", "55", "Y"); },
  };
  backend.Script("Member/CreateFamily", Reply::HttpError(400, 10201, "refused"));
  backend.Script("Member/SetInviteFamilyAcceptYn", Reply::HttpError(400, 10201, "refused"));
  for (const auto& call : calls) call(Client());
  ASSERT_TRUE(Quiet());
  EXPECT_EQ(Sent("Member/CreateFamily") + Sent("Member/SetInviteFamilyAcceptYn"), 2u);
  EXPECT_EQ(Members().familySeqNo, "77");
  EXPECT_EQ(Sent(kFamilyInfoPath), 0u);
  EXPECT_EQ(Sent("Space/CreateGroundFamilyHome"), 0u);
  // The code 10201 has no branch in HandleErrorCode, so no popup comes from there either.
  EXPECT_TRUE(PopupTexts().empty());
}

}  // namespace
}  // namespace Plimora::Network
