/*
 * Runs the family tab against the dev backend, once with the signed-in user as host and once as a
 * plain member. Each test first builds the family with direct backend calls, then opens the tab,
 * acts through cells, selector or popups, and checks both the requests sent and the options the
 * cells show. Quiet() stands between an act and its checks, so that replies have been handled by
 * then.
 */
#include "plimora/social/MemberView.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "plimora/social/MemberManageCell.h"
#include "plimora/social/MemberManager.h"
#include "plimora/social/MemberScreenTesting.h"
#include "plimora/social/SelectMemberAuthorityUI.h"
#include "plimora/ui/HighlightButton.h"

namespace Plimora {
namespace {

using Json = nlohmann::ordered_json;

// Adds family setup and cell lookup to the screen fixture. MakeFamily() has to run before
// OpenFamilyTab(), because the sign-in there is what picks the family up.
class MemberViewTest : public Testing::MemberScreenTest {
 protected:
  // The family of host with the other user as a member, as the backend keeps it.
  void MakeFamily(const std::string& hostToken, const std::string& host, const std::string& memberToken,
                  const std::string& member) {
    const auto made = PostAs(hostToken, "Member/CreateFamily", {{"userSeqNo", host}});
    ASSERT_TRUE(made);
    // The number given out on creation is kept, since the invited user's acceptance must name the
    // family.
    family = (*made)["familySeqNo"].get<std::string>();
    ASSERT_TRUE(PostAs(hostToken, "Member/InviteFamily", {{"userSeqNo", member}}));
    // Sent with the member's token, but userSeqNo names the host: the invited user answers the one
    // who invited.
    ASSERT_TRUE(PostAs(memberToken, "Member/SetInviteFamilyAcceptYn",
                       {{"familySeqNo", family}, {"userSeqNo", host}, {"acceptYn", "Y"}}));
  }
  // The family tab of a fresh sign-in, with the family the backend keeps.
  MemberView* OpenFamilyTab() {
    SignInAndSettle();
    MemberManagerUI* screen = Open();
    if (!screen) return nullptr;
    screen->OnClickMemberViewBtn();
    EXPECT_TRUE(Quiet());
    return screen->_memberView.get();
  }
  // Each cell's member number with the option it shows.
  static std::map<std::string, int> Options(const MemberView& view) {
    // Keyed by member number, so the comparisons don't depend on the order of the cells.
    std::map<std::string, int> out;
    for (const auto& cell : view.Cells()) out[cell->UserSeqNo()] = cell->ShownOption();
    return out;
  }
  MemberManageCell* CellOf(const MemberView& view, const std::string& userSeqNo) {
    for (const auto& cell : view.Cells())
      if (cell->UserSeqNo() == userSeqNo) return cell.get();
    // Null when no cell carries the number; callers assert on it before use.
    return nullptr;
  }

  std::string family;
};

// Follows one handover: 1001 starts at option 0 and 1002 at 1, and afterwards 1002 holds 0 and
// 1001 holds 3.
TEST_F(MemberViewTest, TheHostSeesTheHostsControlsAndHandsTheRoleOverWithTheSelector) {
  MakeFamily(me, "1001", other, "1002");
  MemberView* view = OpenFamilyTab();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Options(*view), (std::map<std::string, int>{{"1001", 0}, {"1002", 1}}));
  EXPECT_FALSE(MemberManagerUI::Instance()->_createFamilyGuide->activeSelf()) << "the user has a family";

  MemberManageCell* member = CellOf(*view, "1002");
  ASSERT_NE(member, nullptr);
  member->OnClickMemberAuthorityBtn();
  SelectMemberAuthorityUI& selector = *view->_selectAuthorityUI;
  ASSERT_TRUE(selector.gameObject()->activeSelf());
  EXPECT_EQ(selector.SelectData()->userSeqNo, "1002");
  EXPECT_TRUE(member->_memberBtn->IsSelected());
  member->OnClickMemberAuthorityBtn();
  EXPECT_FALSE(selector.gameObject()->activeSelf()) << "a second press closes it";
  EXPECT_FALSE(member->_memberBtn->IsSelected());

  // The second press closed the selector, so it is opened again. Clearing the record afterwards
  // makes the count below cover the confirm press alone.
  member->OnClickMemberAuthorityBtn();
  backend.ClearRecorded();
  selector.OnClickAuthorityBtn();
  ASSERT_TRUE(Quiet());
  ASSERT_EQ(Sent("Member/SetFamilyRepresent"), 1u);
  EXPECT_EQ(backend.LastRequest("Member/SetFamilyRepresent")->Field("userSeqNo"), "1002");
  // Options are read anew from the view, because the reload replaces its cells.
  EXPECT_EQ(Options(*view), (std::map<std::string, int>{{"1001", 3}, {"1002", 0}})) << "the reload shows the new roles";
}

TEST_F(MemberViewTest, AMemberSeesTheMembersControlsAndTheServersRefusalsReloadTheFamily) {
  MakeFamily(other, "1002", me, "1001");
  MemberView* view = OpenFamilyTab();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Options(*view), (std::map<std::string, int>{{"1001", 3}, {"1002", 0}}));

  MemberManageCell* own = CellOf(*view, "1001");
  MemberManageCell* host = CellOf(*view, "1002");
  ASSERT_TRUE(own && host);
  // Three acts tried by 1001 while 1002 is host. Each must send its request once, then reload the
  // family and leave the options as they were.
  const struct Refused {
    const char* name;
    const char* path;
    std::function<void()> act;
  } refused[] = {
      {"removing the host", "Member/RemoveFamilyUser", [host] { host->RemoveFamilyUser(); }},
      {"dissolving", "Member/DeleteFamily", [] { MemberManager::Instance()->DeleteFamily(); }},
      {"handing over", "Member/SetFamilyRepresent",
       [view, host] {
         // Opens the selector on the host's own cell by a direct call, so that the confirm press
         // has a member to send.
         host->ShowSelectAuthorityUI(host->GetComponent<Engine::RectTransform>());
         view->_selectAuthorityUI->OnClickAuthorityBtn();
       }},
  };
  for (const Refused& r : refused) {
    SCOPED_TRACE(r.name);
    backend.ClearRecorded();
    r.act();
    ASSERT_TRUE(Quiet());
    ASSERT_EQ(Sent(r.path), 1u);
    EXPECT_GE(Sent("Member/GetFamilyUserInformation"), 1u) << "the family is reloaded";
    EXPECT_EQ(Options(*view), (std::map<std::string, int>{{"1001", 3}, {"1002", 0}}));
    // Closes what the refusal opened; otherwise leftovers would break the check for exactly one
    // popup after the loop.
    for (auto* popup : OpenPopups()) popup->ClosePopup();
    engine.Frames(1);
  }

  own->OnClickLeaveFamily();
  ASSERT_EQ(OpenPopups().size(), 1u);
  EXPECT_EQ(ContentOf(OpenPopups()[0]), "가족에서 탈퇴하시겠습니까?");
  OpenPopups()[0]->ConfirmButton()->onClick.Invoke();
  ASSERT_TRUE(Quiet());
  // Requests of the last round are still on record, but counting goes by path, so only the leave
  // request matters here.
  ASSERT_EQ(Sent("Member/LeaveFamily"), 1u);
  EXPECT_TRUE(MemberManagerUI::Instance()->_createFamilyGuide->activeSelf()) << "no family any more";
}

}  // namespace
}  // namespace Plimora
