#include "plimora/campus/OrgMemoBtn.h"

#include <gtest/gtest.h>

#include "plimora/campus/OrgMemoCell.h"
#include "plimora/campus/OrgMemoListUI.h"
#include "plimora/campus/WorkMemoManager.h"
#include "plimora/campus/ZurIduzDesk.h"
#include "plimora/campus/ZurIduzTesting.h"
#include "plimora/social/MemoBlueprints.h"
#include "plimora/social/MemoUI.h"

namespace Plimora {
namespace {

// The campus canvas with its memo list, the own desk with its memo button; the dev user writes to
// itself, so the memos it sends are the ones it receives.
class OrgMemoBtnTest : public Testing::ZurIduzTest {
 protected:
  void SetUp() override {
    ZurIduzTest::SetUp();
    MemoBlueprints::Register();  // as the app does at start
    PlaceDoor({0, 0, 5})->MoveToZurIduz();
    ASSERT_TRUE(InArea("PARK_OUTSIDE", "NQ_R&D_Outside"));
    list = ZurIduzCanvas::Instance()->OrgMemoList();
    ASSERT_NE(list, nullptr);
    Engine::GameObject* desk = Engine::GameObject::Create("Desk");
    desk->AddComponent<ZurIduzDesk>();
    memoBtn = OrgMemoBtn::BuildTemplate(desk->transform());
  }
  void Write(const std::string& text) {
    bool done = false;
    Network::NetworkManager::Instance()->CreateWorkMemo("1001", text, [&done] { done = true; }, {});
    ASSERT_TRUE(TickUntil([&] { return done; }));
  }
  // The list opened at the desk on the tab asked for, every cell arrived.
  void OpenList(bool read) {
    list->Show(memoBtn->transform()->parent()->GetComponent<ZurIduzDesk>(), {});
    ASSERT_TRUE(TickUntil([&] { return list->gameObject()->activeSelf(); }));
    if (!read) list->OnClickShowUnReadMemoListBtn();
    SettleRequests();
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (OrgMemoCell* cell : list->ShownCells()) texts.push_back(cell->Info().workMemoTextContent);
    std::sort(texts.begin(), texts.end());
    return texts;
  }
  OrgMemoCell* CellOf(const std::string& text) const {
    for (OrgMemoCell* cell : list->ShownCells())
      if (cell->Info().workMemoTextContent == text) return cell;
    return nullptr;
  }
  // Taps the cell and waits for the memo panel to show its text.
  MemoUI* Open(const std::string& text) {
    OrgMemoCell* cell = CellOf(text);
    EXPECT_NE(cell, nullptr) << text;
    if (!cell) return nullptr;
    cell->GetComponent<Engine::Button>()->onClick.Invoke();
    MemoUI* panel = ZurIduzCanvas::Instance()->OrgMemoUI();
    EXPECT_TRUE(TickUntil([&] {
      return panel->gameObject()->activeInHierarchy() && panel->_memoConfirmUI->_content->text() == text;
    }));
    SettleRequests();
    return panel;
  }
  static void Press(Engine::GameObject* button) { button->GetComponent<Engine::Button>()->onClick.Invoke(); }

  OrgMemoListUI* list = nullptr;
  OrgMemoBtn* memoBtn = nullptr;
};

TEST_F(OrgMemoBtnTest, TheButtonShowsAtTheChairAndLeavesTheCampusCanvasOn) {
  EXPECT_FALSE(memoBtn->_canvas->activeSelf()) << "hidden when made";
  memoBtn->Show();
  EXPECT_TRUE(memoBtn->_canvas->activeSelf());
  ZurIduzCanvas::Instance()->gameObject()->SetActive(false);
  memoBtn->Hide();
  EXPECT_FALSE(memoBtn->_canvas->activeSelf());
  EXPECT_TRUE(ZurIduzCanvas::Instance()->gameObject()->activeSelf());
}

// A memo opened from the unread tab is shown, reported read, and once confirmed the list comes back
// on that tab without it; the read tab now holds it.
TEST_F(OrgMemoBtnTest, AMemoOpenedFromTheUnreadTabMovesToTheReadTabOnceConfirmed) {
  Write("first");
  Write("second");
  OpenList(false);
  ASSERT_EQ(Texts(), (std::vector<std::string>{"first", "second"}));

  MemoUI* panel = Open("first");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(list->gameObject()->activeSelf()) << "behind the memo panel";
  EXPECT_TRUE(panel->_memoConfirmUI->_deleteBtn->activeSelf()) << "a work memo offers deletion";
  EXPECT_FALSE(panel->_memoConfirmUI->_replyBtn->activeSelf());
  EXPECT_EQ(memoBtn->Info().workMemoTextContent, "first");
  ASSERT_FALSE(backend.Requests("Communication/UpdateWorkMemoReadYN").empty()) << "the read reported";

  panel->OnClickMemoConfirmBtn();
  ASSERT_TRUE(TickUntil([&] { return list->gameObject()->activeSelf(); }));
  SettleRequests();
  engine.Frames(1);
  EXPECT_FALSE(list->IsShowReadMemo()) << "back on the tab it was opened from";
  EXPECT_EQ(Texts(), std::vector<std::string>{"second"});
  list->OnClickShowReadMemoListBtn();
  SettleRequests();
  EXPECT_EQ(Texts(), std::vector<std::string>{"first"});
}

// The reader's delete button deletes the memo whose cell opened it and brings the list back; closing
// the reader brings it back at once.
TEST_F(OrgMemoBtnTest, TheReadersDeleteButtonDeletesTheOpenedMemo) {
  Write("keep");
  Write("drop");
  OpenList(false);
  MemoUI* panel = Open("keep");
  ASSERT_NE(panel, nullptr);
  panel->OnClickCloseBtn();
  EXPECT_TRUE(list->gameObject()->activeSelf()) << "closing shows the list again";
  SettleRequests();
  engine.Frames(1);

  list->OnClickShowUnReadMemoListBtn();
  SettleRequests();
  panel = Open("drop");
  ASSERT_NE(panel, nullptr);
  // A confirmed or closed memo panel is destroyed; the next memo gets a new one.
  const Engine::Ref<MemoUI> opened(panel);
  Press(panel->_memoConfirmUI->_deleteBtn.get());
  ASSERT_TRUE(TickUntil([&] { return list->gameObject()->activeSelf() && !opened; }));
  SettleRequests();
  const auto deletes = backend.Requests("Communication/DeleteWorkMemo");
  ASSERT_EQ(deletes.size(), 1u);
  for (const Network::WorkMemoInfo& memo : WorkMemoManager::Instance()->ReceivedMemoList())
    EXPECT_NE(memo.workMemoTextContent, "drop");
  std::vector<std::string> both = Texts();
  list->OnClickShowReadMemoListBtn();
  SettleRequests();
  for (const std::string& text : Texts()) both.push_back(text);
  EXPECT_EQ(both, std::vector<std::string>{"keep"});
}

}  // namespace
}  // namespace Plimora
