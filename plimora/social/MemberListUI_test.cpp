/*
 * Exercises the member list and the chat overlay's invite list on objects instantiated from their
 * templates. The fixture signs in, builds a list and offers helpers that fill it and read back
 * what is shown. The tests then check ordering, removal, reuse of pooled cells, the close callback
 * and the invite toggles. Order is read from the sibling indices, since the pool's own order does
 * not put the user's cell on top.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/social/ChattingUIManager.h"
#include "plimora/social/InviteCell.h"
#include "plimora/social/InviteUI.h"
#include "plimora/social/MemberListUI.h"
#include "plimora/social/SocialBlueprints.h"

namespace Plimora {
namespace {

// The member list from its template, with the dev profile's user 1001 signed in.
class MemberListUITest : public Network::NetworkManagerTest {
 protected:
  // Signing in comes before any cell is filled, since the own-cell checks compare against user
  // 1001. The templates must be registered before the list is fetched by name, and one frame runs
  // before a test starts.
  void SetUp() override {
    NetworkManagerTest::SetUp();
    SignIn();
    SocialBlueprints::Register();
    Engine::GameObject* made = Engine::Instantiate(Engine::Blueprints::Get(SocialBlueprints::kMemberListTemplate));
    list = made->GetComponent<MemberListUI>();
    ASSERT_NE(list, nullptr);
    engine.Frames(1);
  }
  // The shown cells' names in sibling order.
  std::vector<std::string> ShownNames() const {
    // Hidden cells are left out here because they stay in the pool with their sibling positions.
    std::vector<const MemberCell*> shown;
    for (const auto& cell : list->Cells())
      if (cell->gameObject()->activeSelf()) shown.push_back(cell.get());
    std::sort(shown.begin(), shown.end(), [](const MemberCell* a, const MemberCell* b) {
      return a->transform()->GetSiblingIndex() < b->transform()->GetSiblingIndex();
    });
    std::vector<std::string> names;
    for (const MemberCell* cell : shown) names.push_back(cell->NameText());
    return names;
  }
  void Fill(const std::vector<MemberData>& members) {
    // A failed assertion leaves only this helper; the calling test goes on with a partly filled
    // list.
    for (const MemberData& member : members) ASSERT_NE(list->CreateCell(member), nullptr);
  }

  MemberListUI* list = nullptr;
};

TEST_F(MemberListUITest, OwnCellLeadsAndTheOthersFollowInNaturalNameOrder) {
  Fill({MemberData("31", {}, "user10", {}), MemberData("1001", {}, "zz 나", {}), MemberData("32", {}, "user2", {}),
        MemberData("33", {}, "<b>bold</b>", {})});
  // By name alone "zz 나" would come after the Latin names, yet it leads as user 1001's cell.
  // "user2" precedes "user10" because 2 is compared with 10 as a number; plain text order would
  // put "user10" first.
  EXPECT_EQ(ShownNames(), (std::vector<std::string>{"zz 나", "<b>bold</b>", "user2", "user10"}));
  for (const auto& cell : list->Cells()) {
    EXPECT_EQ(cell->IsSelf(), cell->UserSeqNo() == "1001");
    EXPECT_EQ(cell->_isSelf->activeSelf(), cell->IsSelf()) << cell->NameText();
    EXPECT_FALSE(cell->_nameText->supportRichText()) << "names are user text";
  }
  // A number that no cell holds must leave all four cells shown.
  list->RemoveCell("404");
  EXPECT_EQ(ShownNames().size(), 4u);
  // Removal hides the cell and clears its data, so IsExistUser no longer finds 32 although the
  // cell stays in the pool.
  list->RemoveCell("32");
  EXPECT_EQ(ShownNames(), (std::vector<std::string>{"zz 나", "<b>bold</b>", "user10"}));
  EXPECT_FALSE(list->IsExistUser("32"));
  EXPECT_TRUE(list->IsExistUser("31"));
}

TEST_F(MemberListUITest, ARefilledListReusesItsPooledCellsAndEmptyCellsNameNoUser) {
  Fill({MemberData("31", {}, "가", {}), MemberData("32", {}, "나", {}), MemberData("33", {}, "다", {}),
        MemberData("34", {}, "라", {})});
  // Addresses are kept rather than positions, because sorting rearranges the pool while the
  // objects stay the same.
  std::vector<const MemberCell*> pooled;
  for (const auto& cell : list->Cells()) pooled.push_back(cell.get());
  list->ClearList();
  EXPECT_TRUE(ShownNames().empty());
  EXPECT_EQ(list->GetCellUserSeqNo(0), "") << "a hidden, cleared cell names nobody";
  Fill({MemberData("41", {}, "c", {}), MemberData("42", {}, "a", {}), MemberData("43", {}, "b", {})});
  // Four cells were hidden and three are taken again, so the count stays 4 and one cell remains
  // hidden.
  EXPECT_EQ(list->MemberCellCnt(), 4u) << "no cell is made while hidden ones are left";
  for (const auto& cell : list->Cells())
    EXPECT_NE(std::find(pooled.begin(), pooled.end(), cell.get()), pooled.end());
  EXPECT_EQ(ShownNames(), (std::vector<std::string>{"a", "b", "c"}));
  // With four cells the last valid index is 3, so 4 tests the exact boundary and 99 a distant
  // index.
  EXPECT_EQ(list->GetCellUserSeqNo(4), "");
  EXPECT_EQ(list->GetCellUserSeqNo(99), "");
}

TEST_F(MemberListUITest, TheCloseCallbackRunsOnceAndAShowReplacesIt) {
  std::vector<std::string> ran;
  list->Show([&] { ran.push_back("first"); });
  list->Show([&] { ran.push_back("second"); });
  EXPECT_TRUE(list->gameObject()->activeSelf());
  list->OnClickCloseBtn();
  // The second click finds the callback already taken out, so "second" is recorded once.
  list->OnClickCloseBtn();
  EXPECT_FALSE(list->gameObject()->activeSelf());
  EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

// The chat overlay's invite list: its button and confirm only show and hide it; a reset clears the choice.
TEST_F(MemberListUITest, TheInviteListOpensAndClosesAndItsResetTurnsEveryToggleOff) {
  Engine::GameObject* canvas = Engine::Instantiate(Engine::Blueprints::Get(ChattingUIManager::kTemplate));
  auto* invites = canvas->GetComponentInChildren<InviteUI>(true);
  ASSERT_NE(invites, nullptr);
  invites->OnClickInviteBtn();
  engine.Frames(1);
  ASSERT_TRUE(invites->gameObject()->activeSelf());
  std::vector<InviteCell*> cells;
  for (const char* seqNo : {"31", "32"})
    cells.push_back(dynamic_cast<InviteCell*>(invites->CreateCell(MemberData(seqNo, {}, seqNo, {}))));
  engine.Frames(1);
  for (InviteCell* cell : cells) {
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->IsSelected());
    cell->SelectToggle();
    // Locking the toggle as well as selecting it lets the test see that the reset restores both
    // states.
    cell->_toggle->SetInteractable(false);
  }
  EXPECT_TRUE(cells[0]->IsSelected());
  invites->ResetUI();
  for (InviteCell* cell : cells) {
    EXPECT_FALSE(cell->IsSelected());
    EXPECT_TRUE(cell->_toggle->IsInteractable());
  }
  invites->OnClickConfirmBtn();
  EXPECT_FALSE(invites->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora
