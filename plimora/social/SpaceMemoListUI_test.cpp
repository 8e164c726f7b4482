/*
 * Drives the post-it list against the test backend: posts are placed for the user, the list is
 * opened through Show, and cells, texts and recorded requests are checked. Replies and cell
 * building are asynchronous, so a step that fetches is followed by Quiet() and, where cells are
 * read, by some engine frames. The memo panel is built only when the list asks for it, which lets
 * tests tell whether a touch or the write button reached it.
 */
#include "plimora/social/SpaceMemoListUI.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/UIDriver.h"
#include "plimora/social/MemoTesting.h"

namespace Plimora {
namespace {

class SpaceMemoListUITest : public Testing::MemoTest {
 protected:
  void SetUp() override {
    MemoTest::SetUp();
    Engine::GameObject* canvas = Engine::GameObject::Create("HomeCanvas");
    canvas->AddComponent<Engine::Canvas>();
    list = MemoBlueprints::BuildSpaceMemoList(canvas->transform());
    // The panel is created on the first call and reused after that, so a null panel in a test
    // means the list has not asked for one.
    list->memoPanel = [this]() -> MemoUI* {
      if (!panel) panel = MakePanel(Family());
      return panel.get();
    };
    hud = Engine::GameObject::Create("WorldButton");
  }
  // Opens the list as the post-it object's world button does and waits for its cells.
  void Open() {
    list->Show(std::vector<Engine::GameObject*>{hud}, nullptr);
    ASSERT_TRUE(Quiet());
    engine.Frames(2);
  }
  // Adds to what the backend already holds. Read posts come from one sender and unread ones from
  // another, each text numbered from 0 again on every call.
  void Receive(int read, int unread) {
    for (int i = 0; i < read; ++i) ReadPostItFrom(Mom(), "읽음" + std::to_string(i));
    for (int i = 0; i < unread; ++i) PostItFrom(Dad(), "새 글" + std::to_string(i));
  }
  std::size_t Cells() const { return list->ActiveCells().size(); }

  SpaceMemoListUI* list = nullptr;
  Engine::Ref<MemoUI> panel;
  Engine::GameObject* hud = nullptr;
};

TEST_F(SpaceMemoListUITest, TheListOpensOnTheReadTabAndAnUnreadPostItIsOnlyOnTheOther) {
  Receive(2, 1);
  Open();
  ASSERT_TRUE(list->gameObject()->activeSelf());
  // The object passed to Show is hidden while the list is open, and closing the list brings it
  // back.
  EXPECT_FALSE(hud->activeSelf());
  EXPECT_TRUE(list->IsShowReadMemo());
  ASSERT_EQ(Cells(), 2u);
  EXPECT_EQ(list->ActiveCells()[0]->_sender->text(), "From.엄마");
  EXPECT_EQ(list->_memoCnt->text(), "2개의 포스트잇");
  EXPECT_FALSE(list->_noMemoObj->activeSelf());

  list->ShowUnReadMemos(false);
  ASSERT_TRUE(Quiet());
  engine.Frames(1);
  ASSERT_EQ(Cells(), 1u);
  EXPECT_EQ(list->ActiveCells()[0]->_memoText->text(), "새 글0");

  list->OnClickCloseBtn();
  EXPECT_FALSE(list->gameObject()->activeSelf());
  EXPECT_TRUE(hud->activeSelf());
}

TEST_F(SpaceMemoListUITest, AnEmptyTabCountsNoneAndShowsItsEmptyState) {
  Open();
  EXPECT_EQ(list->_memoCnt->text(), "0개의 포스트잇");
  EXPECT_TRUE(list->_noMemoObj->activeSelf());
}

// Pins the container height at the boundary where a row is added: 3 cells give 320 * 1 + 10 = 330,
// while 4 and 5 cells both give 320 * 2 + 10 = 650, so the fourth cell already adds the second
// row.
TEST_F(SpaceMemoListUITest, TheCellContainerGrowsARowPerFourCells) {
  struct Case {
    int cells, rows;
  };
  int received = 0;
  for (Case c : {Case{3, 1}, Case{4, 2}, Case{5, 2}}) {
    SCOPED_TRACE(c.cells);
    // Posts from earlier rounds remain, so only the difference is sent: 3, then 1, then 1.
    Receive(c.cells - received, 0);
    received = c.cells;
    Open();
    ASSERT_EQ(Cells(), static_cast<std::size_t>(c.cells));
    EXPECT_FLOAT_EQ(list->_cellParent->sizeDelta().y, (300 + 20) * c.rows + 10);
  }
}

TEST_F(SpaceMemoListUITest, TouchingAnUnreadPostItShowsItMarksItReadAndRebuildsTheTabWithoutIt) {
  Receive(1, 1);
  Open();
  list->ShowUnReadMemos(false);
  ASSERT_TRUE(Quiet());
  engine.Frames(1);
  ASSERT_EQ(Cells(), 1u);
  // Drops the requests made while opening, so that the count below covers the click alone.
  backend.ClearRecorded();
  ASSERT_TRUE(Engine::UIDriver::Click(list->ActiveCells()[0]->gameObject()));
  ASSERT_NE(panel.get(), nullptr);
  EXPECT_EQ(panel->_memoConfirmUI->_content->text(), "새 글0");
  ASSERT_TRUE(Quiet());
  engine.Frames(1);
  EXPECT_EQ(backend.Requests("Communication/UpdateMemoReadYN").size(), 1u);
  // The confirmed read report refreshes the received list, and the rebuilt unread tab no longer
  // has the post.
  EXPECT_EQ(Cells(), 0u);

  list->ShowReadMemos(false);
  ASSERT_TRUE(Quiet());
  engine.Frames(1);
  // The post just read joins the one that was read from the start.
  ASSERT_EQ(Cells(), 2u);
  backend.ClearRecorded();
  list->OnClickMemoCell(list->ActiveCells()[0]->Info());
  ASSERT_TRUE(Quiet());
  EXPECT_TRUE(backend.Requests("Communication/UpdateMemoReadYN").empty()) << "a read post-it sends nothing";
}

TEST_F(SpaceMemoListUITest, SelectAllInTheUnreadTabDeletesExactlyItsPostIts) {
  Receive(5, 3);
  Open();
  ASSERT_EQ(Cells(), 5u);
  list->ShowUnReadMemos(false);
  ASSERT_TRUE(Quiet());
  engine.Frames(1);
  list->ShowDeleteView();
  list->_selectAllToggle->SetIsOn(true);
  // Deselecting one cell must turn the toggle off without clearing the other two, which are the
  // ones deleted below.
  list->ActiveCells()[0]->DeSelect();
  EXPECT_FALSE(list->_selectAllToggle->isOn());
  // Copied as a string before the deletion, since the rebuild replaces what the cells show.
  const std::string kept = list->ActiveCells()[0]->Info().memoSeqNo;
  list->OnClickDeleteBtn();
  ASSERT_TRUE(Quiet());
  engine.Frames(2);
  std::vector<std::string> unreadLeft;
  const Engine::JsonValue left = MyReceived();
  for (const auto& memo : left)
    if (memo.value("memoReadYN", "") == "N") unreadLeft.push_back(memo.value("memoSeqNo", ""));
  // Eight posts were received and two deleted. A select-all that reached into the read tab would
  // leave fewer.
  EXPECT_EQ(left.size(), 6u) << "five read and the deselected unread one";
  EXPECT_EQ(unreadLeft, std::vector<std::string>{kept});
  EXPECT_TRUE(list->_normalMode->activeSelf());
  EXPECT_EQ(Cells(), 1u) << "the tab is rebuilt from the new list";
}

TEST_F(SpaceMemoListUITest, DeletingBeforeAnyCellWasMadeAsksToSelectAPostIt) {
  // The list is never opened here, so no cell exists and the popup appears instead of a request.
  list->DeleteSelectedMemo();
  EXPECT_EQ(Popups(), std::vector<std::string>{SpaceMemoListUI::kNothingToDeleteText});
}

TEST_F(SpaceMemoListUITest, TheWriteButtonOpensTheWriterForTheListsPostItAndClosesTheList) {
  Engine::GameObject* object = Engine::GameObject::Create("PostIt");
  auto* target = object->AddComponent<SpaceMemoBtn>();
  // With nullopt the hide set is left as it is; only the target post-it matters to this test.
  list->Show(std::nullopt, target);
  ASSERT_TRUE(Quiet());
  list->OnClickWriteMemoBtn();
  ASSERT_NE(panel.get(), nullptr);
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_EQ(panel->SelectedBtn(), target);
  EXPECT_FALSE(list->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora
