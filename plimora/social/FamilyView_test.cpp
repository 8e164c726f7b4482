/*
 * Opens the add-family page over a scripted backend and checks how friends are marked, how an
 * invitation changes a cell and what closing undoes. The family and friend replies are scripted
 * before sign-in, so the screen loads them on its normal path. FamilyRows then reduces the visible
 * cells to short texts that one comparison can check. The same page is used throughout, so later
 * steps rely on the state left by earlier ones.
 */
#include "plimora/social/FamilyView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "plimora/social/AddFamilyListUI.h"
#include "plimora/social/FamilyCell.h"
#include "plimora/social/MemberScreenTesting.h"

namespace Plimora {
namespace {

using FamilyViewTest = Testing::MemberScreenTest;
using Json = nlohmann::ordered_json;

// Each cell's name with "+" for the invite button and "?" for the pending marker.
std::vector<std::string> FamilyRows(const AddFamilyListUI& list) {
  std::vector<std::string> out;
  Engine::RectTransform* content = list.CellParent();
  for (int i = 0; i < content->childCount(); ++i) {
    Engine::GameObject* child = content->GetChild(i)->gameObject();
    auto* cell = child->GetComponent<FamilyCell>();
    // Inactive children are skipped, so the rows hold just what the page currently shows, in child
    // order.
    if (!cell || !child->activeSelf()) continue;
    std::string row = cell->Data().nickname.value_or("");
    if (cell->addFamilyButton->gameObject()->activeSelf()) row += "+";
    if (cell->ingImage->activeSelf()) row += "?";
    out.push_back(row);
  }
  return out;
}

TEST_F(FamilyViewTest, EachFriendIsMarkedInvitableInvitedOrInTheFamilyAndAnInvitationMarksIt) {
  const auto made = PostAs(me, "Member/CreateFamily", {{"userSeqNo", "1001"}});
  ASSERT_TRUE(made);
  // The reply reuses the number CreateFamily returned, so the scripted members belong to the
  // family made above. Member 41 has type 0502 and member 42 has 0503, which is the difference the
  // rows below must show.
  backend.Script("Member/GetFamilyUserInformation",
                 Network::Reply::Envelope(200, "ok",
                                          {{"familySeqNo", (*made)["familySeqNo"]},
                                           {"familyUserCount", "3"},
                                           {"familyUserList", Json::array({{{"userSeqNo", "1001"}, {"nickname", "개발자"}, {"familyUserTypeCode", "0501"}},
                                                                           {{"userSeqNo", "41"}, {"nickname", "라온"}, {"familyUserTypeCode", "0502"}},
                                                                           {{"userSeqNo", "42"}, {"nickname", "마루"}, {"familyUserTypeCode", "0503"}}})}}));
  // Friends 1002 and 43 are missing from the family reply, so they are the two that can be
  // invited. 1001 is the user and must get no row.
  ScriptFriends(Json::array({Friend("1001", "개발자", "0601"), Friend("41", "라온", "0601"), Friend("42", "마루", "0601"),
                             Friend("1002", "개발자2", "0601"), Friend("43", "가람", "0602")}));
  SignInAndSettle();
  MemberManagerUI* screen = Open();
  ASSERT_NE(screen, nullptr);
  screen->OnClickMemberViewBtn();
  screen->OnClickSearchMemberBtn();
  FamilyView& page = *screen->_familyView;
  EXPECT_FALSE(page.memberView->activeSelf()) << "the page stands in for the family tab";
  // Five records give four rows: 43 and 1002 with the button, 41 with no mark, 42 pending. The
  // order differs from the scripted one.
  EXPECT_EQ(FamilyRows(*page.listUI), (std::vector<std::string>{"가람+", "개발자2+", "라온", "마루?"}));
  EXPECT_EQ(page.pages.pageNo->text(), "1/1");

  // Earlier requests are forgotten here, so the counts below cover the invitation alone.
  backend.ClearRecorded();
  Engine::RectTransform* content = page.listUI->CellParent();
  FamilyCell* invitee = nullptr;
  // The cell is looked up by user number because its position depends on the list's order.
  for (int i = 0; i < content->childCount(); ++i)
    if (auto* cell = content->GetChild(i)->gameObject()->GetComponent<FamilyCell>(); cell && cell->Data().userSeqNo == "1002")
      invitee = cell;
  ASSERT_NE(invitee, nullptr);
  invitee->addFamilyButton->onClick.Invoke();
  ASSERT_EQ(OpenPopups().size(), 1u) << ::testing::PrintToString(PopupTexts());
  EXPECT_EQ(ContentOf(OpenPopups()[0]), "개발자2 님을\n 가족으로 초대하시겠습니까?");
  // The request goes out on confirming; pressing the invite button has opened just the popup.
  OpenPopups()[0]->ConfirmButton()->onClick.Invoke();
  ASSERT_TRUE(Quiet());
  ASSERT_EQ(Sent("Member/InviteFamily"), 1u);
  EXPECT_EQ(backend.LastRequest("Member/InviteFamily")->Field("userSeqNo"), "1002");
  // The pointer found before the invitation is read again, so the same cell must change its marks
  // in place.
  EXPECT_FALSE(invitee->addFamilyButton->gameObject()->activeSelf());
  EXPECT_TRUE(invitee->ingImage->activeSelf());
  EXPECT_GE(Sent("Member/GetFamilyUserInformation"), 1u);

  page.gameObject()->SetActive(false);
  EXPECT_TRUE(page.memberView->activeSelf());
  // The count is read after a frame has run, which gives the destroyed cells time to leave the
  // content.
  engine.Frames(1);
  EXPECT_EQ(page.listUI->CellParent()->childCount(), 0) << "closing destroys the cells";
}

}  // namespace
}  // namespace Plimora
