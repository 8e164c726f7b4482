/*
 * Drives the receiver picker of the memo panel and checks its paging, its choosing, the page a
 * reply opens on and who is offered. The tests build a panel over a hand-made member list, take
 * the picker from it, work its toggles and page calls directly, and compare the state it reports.
 * The lists that include the client's own user also show that this user is not offered as a
 * receiver.
 */
#include "plimora/social/SelectMemoReceiverUI.h"

#include <gtest/gtest.h>

#include "plimora/social/MemberManager.h"
#include "plimora/social/MemoTesting.h"

namespace Plimora {
namespace {

class SelectMemoReceiverUITest : public Testing::MemoTest {
 protected:
  // The client's own member comes first, then the others with numbers from 31 and names from
  // member1. The panel is shown and one frame run before the picker is read, so the tests see it
  // after its opening work.
  SelectMemoReceiverUI* Picker(int others) {
    std::vector<MemberData> members{Member(Client().UserSeqNo(), "나")};
    for (int i = 1; i <= others; ++i) members.push_back(Member(std::to_string(30 + i), "member" + std::to_string(i)));
    MemoUI* panel = MakePanel(members);
    panel->Show();
    engine.Frames(1);
    return panel->_selectMemoReceiverUI.get();
  }
  // Dereferences the nickname without a check, so it suits only members that have one.
  static std::vector<std::string> Chosen(const SelectMemoReceiverUI* picker) {
    std::vector<std::string> names;
    for (const MemberData& member : picker->SelectedUserData()) names.push_back(*member.nickname);
    return names;
  }
};

TEST_F(SelectMemoReceiverUITest, FourReceiversFillAPageAndTheFifthOpensASecond) {
  struct Case {
    int others, pages;
  };
  // Four receivers fit a page and the own user takes no place: 4 others make 1 page, 5 make 2.
  // With nobody to offer there is still one page, labelled 1/1.
  for (Case c : {Case{0, 1}, Case{4, 1}, Case{5, 2}}) {
    SCOPED_TRACE(c.others);
    SelectMemoReceiverUI* picker = Picker(c.others);
    EXPECT_EQ(picker->MaxPage(), c.pages);
    EXPECT_EQ(picker->pageNo->text(), "1/" + std::to_string(c.pages));
    EXPECT_FALSE(picker->leftBtn->interactable());
    EXPECT_EQ(picker->rightBtn->interactable(), c.pages > 1);
    // With one page this asks to go past the end, and the page must stay at 0. Page() counts from
    // 0 while the label counts from 1.
    picker->ListRightPage();
    EXPECT_EQ(picker->Page(), c.pages - 1);
    EXPECT_FALSE(picker->rightBtn->interactable()) << "the last page";
    EXPECT_EQ(picker->leftBtn->interactable(), c.pages > 1);
  }
}

TEST_F(SelectMemoReceiverUITest, TakingOneOffAfterSelectAllClearsOnlyTheToggle) {
  SelectMemoReceiverUI* picker = Picker(3);
  picker->_allSelectToggle->SetIsOn(true);
  EXPECT_EQ(Chosen(picker).size(), 3u);
  for (MemoReceiverCell* cell : picker->ShownCells()) EXPECT_TRUE(cell->isSelect());

  // The cell at index 1 is member2, so member1 and member3 must stay chosen: the select-all toggle
  // goes off here without clearing the rest.
  picker->ShownCells()[1]->_selectToggle->SetIsOn(false);
  EXPECT_FALSE(picker->_allSelectToggle->isOn());
  EXPECT_EQ(Chosen(picker), (std::vector<std::string>{"member1", "member3"}));

  // Choosing one by one up to one short of all leaves select-all working.
  picker->ShownCells()[1]->_selectToggle->SetIsOn(true);
  EXPECT_TRUE(picker->_allSelectToggle->isOn());
  picker->_allSelectToggle->SetIsOn(false);
  EXPECT_TRUE(Chosen(picker).empty()) << "switching select-all off by hand clears everybody";
  picker->ShownCells()[0]->_selectToggle->SetIsOn(true);
  picker->ShownCells()[1]->_selectToggle->SetIsOn(true);
  picker->_allSelectToggle->SetIsOn(true);
  EXPECT_EQ(Chosen(picker).size(), 3u);
}

TEST_F(SelectMemoReceiverUITest, AReplyOpensThePageWhereTheGridShowsTheSender) {
  // Given order: z1 .. z4, then a5; the grid shows them sorted: a5, z1, z2, z3 | z4.
  std::vector<MemberData> members;
  // The number is "4" plus the digit in the name, so z1 gets 41 and a5 gets 45, which keeps the
  // numbers distinct.
  for (const char* name : {"z1", "z2", "z3", "z4", "a5"}) members.push_back(Member(std::string("4") + name[1], name));
  MemoUI* panel = MakePanel(members);
  SelectMemoReceiverUI* picker = panel->_selectMemoReceiverUI.get();
  struct Case {
    const char* name;
    int page;
    std::vector<std::string> chosen;
  };
  // a5 is given last but sorts first, so it is on page 0; z4 is given fourth but sorts fifth, so
  // it is on page 1. An unknown name chooses nobody and leaves page 0.
  for (const Case& c : {Case{"a5", 0, {"a5"}}, Case{"z4", 1, {"z4"}}, Case{"nobody", 0, {}}}) {
    SCOPED_TRACE(c.name);
    // The cases share one picker, so the choice of the case before has to be cleared first.
    picker->ResetUI();
    picker->UpdateAllReceiver(false);
    panel->ShowReply(c.name, true);
    EXPECT_EQ(picker->Page(), c.page);
    EXPECT_EQ(Chosen(picker), c.chosen);
  }
}

TEST_F(SelectMemoReceiverUITest, AFriendWhoseRequestIsOpenIsNotOffered) {
  Network::GetFriendInfoResult friends;
  friends.userFriendList = {FriendData{}, FriendData{}};
  friends.userFriendList[0].userSeqNo = "51";
  friends.userFriendList[0].userFriendStatusCode = MemberManager::FRIEND_INVITED_CODE;
  friends.userFriendList[1].userSeqNo = "52";
  friends.userFriendList[1].userFriendStatusCode = MemberManager::FRIEND_NORMAL_CODE;
  // The friend states are delivered before the panel is built, so they are known by the time it
  // works out whom to offer.
  MemberManager::Instance()->OnGetGuestData(friends);
  MemoUI* panel = MakePanel({Member("51", "요청중"), Member("52", "친구"), Member(Client().UserSeqNo(), "나")});
  std::vector<std::string> offered;
  for (const MemberData& member : panel->_selectMemoReceiverUI->Offered()) offered.push_back(*member.nickname);
  EXPECT_EQ(offered, std::vector<std::string>{"친구"});
}

}  // namespace
}  // namespace Plimora
