#include "plimora/campus/OrgMemoListUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/campus/OrgMemoCell.h"
#include "plimora/campus/WorkMemoManager.h"
#include "plimora/campus/ZurIduzScene.h"
#include "plimora/ui/BundleTesting.h"

namespace Plimora::Network {
namespace {

// The dev user 1001 writes to itself: its received memos are the ones it sends.
class OrgMemoListUITest : public NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    LoadSceneWithPopups();
    SignInAndSettle();
    ZurIduzScene::Register();  // as the app does at start
    bundle = UI::Testing::LoadDefaultBundle();
    list = OrgMemoListUI::BuildTemplate(Engine::GameObject::Create("Canvas")->transform());
    hidden = Engine::GameObject::Create("HudRow");
  }
  WorkMemoManager& store() { return *WorkMemoManager::Instance(); }
  void Write(const std::string& text) {
    bool done = false;
    NetworkManager::Instance()->CreateWorkMemo("1001", text, [&done] { done = true; }, {});
    ASSERT_TRUE(TickUntil([&] { return done; }));
  }
  void Reload() {
    bool done = false;
    store().UpdateReceiveMemoList([&done] { done = true; });
    ASSERT_TRUE(TickUntil([&] { return done; }));
    SettleRequests();
  }
  void Click(const char* name) {
    Engine::Transform* button = list->transform()->Find(name);
    ASSERT_TRUE(button) << name;
    button->GetComponent<Engine::Button>()->onClick.Invoke();
  }
  // Waits for every detail of the tab, then a frame for the count.
  void Settle() {
    SettleRequests();
    engine.Frames(1);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (OrgMemoCell* cell : list->ShownCells()) texts.push_back(cell->Info().workMemoTextContent);
    return texts;
  }
  float GridHeight() const { return list->_glog->gameObject()->GetComponent<Engine::RectTransform>()->sizeDelta().y; }
  float RowHeight() const { return list->_glog->cellSize().y + list->_glog->spacing().y; }

  OrgMemoListUI* list = nullptr;
  Engine::GameObject* hidden = nullptr;
  std::shared_ptr<Engine::AssetBundle> bundle;
};

TEST_F(OrgMemoListUITest, TheTabsShowReadAndUnreadMemosAndSelectAllDeletesOnlyTheShownOnes) {
  for (const char* text : {"r1", "r2", "r3", "r4", "r5", "<b>u1</b>", "u2", "u3"}) Write(text);
  Reload();
  for (const WorkMemoInfo& memo : store().ReceivedMemoList())
    if (memo.workMemoTextContent[0] == 'r') store().OnMemoRead(memo.workMemoSeqNo, "1001", "1001");
  SettleRequests();

  list->Show(nullptr, {hidden});
  ASSERT_TRUE(TickUntil([&] { return list->gameObject()->activeSelf(); }));
  Settle();
  EXPECT_TRUE(list->IsShowReadMemo()) << "the list opens on the read tab";
  EXPECT_FALSE(hidden->activeSelf());
  EXPECT_EQ(Texts().size(), 5u);
  EXPECT_EQ(list->_memoCnt->text(), "5개의 업무메모");
  EXPECT_FLOAT_EQ(GridHeight(), RowHeight() * 2 + list->_glog->padding().top);

  Click("UnReadButton");
  Settle();
  std::vector<std::string> unread = Texts();
  std::sort(unread.begin(), unread.end());
  EXPECT_EQ(unread, (std::vector<std::string>{"<b>u1</b>", "u2", "u3"})) << "the read tab's cells are reused";
  EXPECT_EQ(list->_memoCnt->text(), "3개의 업무메모");
  for (OrgMemoCell* cell : list->ShownCells()) {
    if (cell->Info().workMemoTextContent == "<b>u1</b>") {
      EXPECT_EQ(cell->_memoText->text(), Engine::RichTextMarkup::Escape("<b>u1</b>"));
    }
  }
  EXPECT_EQ(list->ShownCells()[0]->_sender->text(), "From." + list->ShownCells()[0]->Info().workMemoSendUserNickname);

  Click("NormalMode/DeleteViewButton");
  EXPECT_TRUE(list->_deleteMode->activeSelf());
  EXPECT_TRUE(list->ShownCells()[0]->_toggleParent->activeSelf()) << "ticks show in the delete view";
  list->_selectAllToggle->SetIsOn(true);
  for (OrgMemoCell* cell : list->ShownCells()) EXPECT_TRUE(cell->IsSelected());
  backend.ClearRecorded();
  Click("DeleteMode/DeleteButton");
  Settle();
  EXPECT_EQ(backend.Requests("Communication/DeleteWorkMemo").size(), 3u);
  EXPECT_TRUE(list->_normalMode->activeSelf()) << "back to the normal view";
  EXPECT_FALSE(list->IsShowReadMemo());
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(list->_memoCnt->text(), "0개의 업무메모");
  EXPECT_TRUE(list->_noMemoObj->activeSelf());
  EXPECT_FLOAT_EQ(GridHeight(), RowHeight() + list->_glog->padding().top) << "an empty tab keeps one row";

  Click("ReadButton");
  Settle();
  EXPECT_EQ(Texts().size(), 5u) << "the read memos stay";
  Click("NormalMode/CloseButton");
  EXPECT_FALSE(list->gameObject()->activeSelf());
  EXPECT_TRUE(hidden->activeSelf());
}

TEST_F(OrgMemoListUITest, SelectAllTurnsOffWhenACellIsUntickedAndNothingTickedOnlyReloads) {
  for (const char* text : {"a", "b"}) Write(text);
  list->Show(nullptr, {});
  ASSERT_TRUE(TickUntil([&] { return list->gameObject()->activeSelf(); }));
  Click("UnReadButton");
  Settle();
  ASSERT_EQ(Texts().size(), 2u);
  Click("NormalMode/DeleteViewButton");
  list->_selectAllToggle->SetIsOn(true);
  list->ShownCells()[0]->DeSelect();
  engine.Frames(1);
  EXPECT_FALSE(list->_selectAllToggle->isOn());
  EXPECT_TRUE(list->ShownCells()[1]->IsSelected()) << "turning select-all off leaves the ticks";
  list->ShownCells()[1]->DeSelect();
  backend.ClearRecorded();
  Click("DeleteMode/DeleteButton");
  Settle();
  EXPECT_TRUE(backend.Requests("Communication/DeleteWorkMemo").empty());
  EXPECT_EQ(Texts().size(), 2u);
}

}  // namespace
}  // namespace Plimora::Network
