// The fixture of the member screen's tests: the screen made from its template against the dev
// backend on loopback, whose member service keeps the default profile's two users: 1001 ("개발자",
// signed in here) and 1002 ("개발자2", acting straight at the backend). Tests only; main thread.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "plimora/backend/NetworkManagerSocialTesting.h"
#include "plimora/social/MemberManagerUI.h"
#include "plimora/social/SocialBlueprints.h"
#include "plimora/social/UserSearchUI.h"

namespace Plimora::Testing {

class MemberScreenTest : public Network::NetworkManagerSocialTest {
 protected:
  void SetUp() override {
    NetworkManagerSocialTest::SetUp();
    SocialBlueprints::Register();
    me = backend.TEST_IssueToken(1001);
    other = backend.TEST_IssueToken(1002);
  }
  MemberManagerUI* Open() {
    MemberManagerUI* screen = MemberManagerUI::FindOrCreate();
    if (!screen) return nullptr;
    screen->OnClickGuestViewBtn();
    EXPECT_TRUE(TickUntil([screen] { return screen->IsStarted(); }));
    EXPECT_TRUE(Quiet());
    return screen;
  }
  // Each menu's usage codes, sorted: reports sent in one frame travel on separate connections and
  // reach the backend in either order.
  std::map<std::string, std::vector<std::string>> MenuReports() const {
    std::map<std::string, std::vector<std::string>> out;
    for (const auto& r : backend.Requests("Usage/CreateUserMenuUsage"))
      out[r.Field("menuCode").value_or("")].push_back(r.Field("usageCode").value_or(""));
    for (auto& [menu, codes] : out) std::sort(codes.begin(), codes.end());
    return out;
  }
  void Search(MemberManagerUI& screen, const std::string& text) {
    screen.OnClickSearchGuestBtn();
    screen._userSearchUI->SetName(text);
    engine.Frames(1);
    ASSERT_TRUE(screen._userSearchUI->_confirmBtn->interactable());
    screen._userSearchUI->OnClickConfirmBtn();
    ASSERT_TRUE(Quiet());
  }
  static nlohmann::ordered_json Friend(const std::string& seqNo, const std::string& name, const char* status) {
    return {{"userSeqNo", seqNo}, {"nickname", name}, {"userFriendStatusCode", status}};
  }
  void ScriptFriends(const nlohmann::ordered_json& list) {
    backend.Script("Member/GetFriendInformation",
                   Network::Reply::Envelope(200, "ok", {{"userFriendCount", std::to_string(list.size())}, {"userFriendList", list}}));
  }

  std::string me, other;
};

}  // namespace Plimora::Testing
