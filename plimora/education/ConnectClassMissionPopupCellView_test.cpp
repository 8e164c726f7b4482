/*
 * Presses an end point's action button to open the mission list, then clicks rows and checks the
 * captions, the stored town data and the end-point flags the backend received. The fixture defines
 * seven missions, enough for one full page of five and a second page of two. Replies arrive some
 * frames after a click, so the tests run frames until the awaited state shows before they read
 * rows or stored data.
 */
#include "plimora/education/ConnectClassMissionPopupCellView.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/education/ClassMissionTesting.h"
#include "plimora/education/EndClassMissionInteraction.h"
#include "plimora/ui/PlimoraUICommonPopup.h"

namespace Plimora::Testing {
namespace {

class ConnectClassMissionPopupCellViewTest : public ClassMissionTest {
 protected:
  void SetUp() override {
    ClassMissionTest::SetUp();
    // An ASSERT that fails in the base SetUp returns only from that function, so this check keeps
    // the rest from running on a half-built town.
    if (HasFatalFailure()) return;
    RoadEducationTown::SetPlayMode(RoadEducationTown::PlayModes::Decorate);
    // missions[0] to missions[6] hold the ids of 미션1 to 미션7; the list shows them in reverse.
    for (int i = 1; i <= 7; ++i) missions.push_back(DefineMission("미션" + std::to_string(i)));
  }
  // Waits until the first page has rows. Returns null, with a failure recorded, when no popup
  // opened, so callers assert on the result before using it.
  ConnectClassMissionPopupCellView* OpenList(EndClassMissionObject* end) {
    auto* interaction = InteractionOf<EndClassMissionInteraction>(end);
    engine.Frames(1);
    interaction->OnButtonClicked();
    ConnectClassMissionPopupCellView* view = OpenPopupOf<ConnectClassMissionPopupCellView>();
    EXPECT_NE(view, nullptr);
    if (view) {
      EXPECT_TRUE(FramesUntilReply([&] { return !view->Items().empty(); }));
    }
    return view;
  }
  // Each row as "number name caption", "!" after a caption that cannot be pressed.
  static std::vector<std::string> Rows(const ConnectClassMissionPopupCellView& view) {
    std::vector<std::string> rows;
    for (ConnectClassMissionPopupCell* cell : view.Items()) {
      const Engine::Button* button = cell->selectButton.get();
      rows.push_back(cell->numText->text() + " " + cell->Label()->text() + " " +
                     button->GetComponentInChildren<Engine::Text>(true)->text() + (button->interactable() ? "" : "!"));
    }
    return rows;
  }
  // False also when the mission is not on the page now shown, since only the current rows are
  // searched.
  bool Select(ConnectClassMissionPopupCellView& view, int missionId) {
    engine.Frames(1);  // the list lays its rows out
    for (ConnectClassMissionPopupCell* cell : view.Items())
      if (cell->Model()->id == missionId) return Engine::UIDriver::Click(cell->selectButton->gameObject());
    return false;
  }
  // Counts from one like the mission names: Id(5) is missions[4], the id of 미션5.
  std::string Id(int index) const { return std::to_string(missions[index - 1]); }

  std::vector<int> missions;
};

TEST_F(ConnectClassMissionPopupCellViewTest, TheNewestMissionsComeFirstFiveAPageWithTheLinkedOneMarked) {
  // Both sides of a link name each other: start point 30 carries 미션5 and points to end point 11,
  // which points back to 30.
  StartPoint(30, missions[4], 11);
  EndClassMissionObject* end = EndPoint(11, 30);
  ConnectClassMissionPopupCellView* view = OpenList(end);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Rows(*view), (std::vector<std::string>{"1 미션7 연결하기", "2 미션6 연결하기", "3 미션5 연결됨!",
                                                   "4 미션4 연결하기", "5 미션3 연결하기"}));
  // Seven missions at five a page make two pages; row numbers run on, so the second page begins at
  // 6.
  EXPECT_EQ(view->_pageController->TotalPageCount(), 2);
  ASSERT_TRUE(Engine::UIDriver::Click(view->_pageController->NextButton()->gameObject()));
  ASSERT_TRUE(FramesUntilReply([&] { return view->Items().size() == 2; }));
  EXPECT_EQ(Rows(*view), (std::vector<std::string>{"6 미션2 연결하기", "7 미션1 연결하기"}));
}

TEST_F(ConnectClassMissionPopupCellViewTest, TakingAMissionLinkedElsewhereAsksFirstAndRewritesEverySide) {
  StartPoint(30, missions[4], 11);
  EndClassMissionObject* end = EndPoint(11, 30);
  StartClassMissionObject* taken = StartPoint(20, missions[5], 21);
  EndClassMissionObject* other = EndPoint(21, 20);
  StartClassMissionObject* free = StartPoint(40, missions[6]);
  ConnectClassMissionPopupCellView* view = OpenList(end);
  ASSERT_NE(view, nullptr);
  // Drops what the set-up recorded, so the flags and uploads below count from zero.
  backend.ClearRecorded();

  ASSERT_TRUE(Select(*view, missions[5]));
  engine.Frames(1);
  auto* question = OpenPopupOf<UI::PlimoraUICommonPopup>();
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->content->text(), ConnectClassMissionPopupCellView::kRelinkQuestion);
  EXPECT_TRUE(EndPointFlags().empty()) << "nothing before the answer";
  ASSERT_TRUE(Engine::UIDriver::Click(question->confirmButton->gameObject()));
  ASSERT_TRUE(FramesUntilReply([&] { return TownUploads() == 1; }));
  ASSERT_TRUE(FramesUntilCommonPopupsClosed()) << "the question has closed";
  ASSERT_TRUE(FramesUntilRepliesSettle());
  // The mission given up is flagged N before the one taken is flagged Y.
  EXPECT_EQ(EndPointFlags(), (std::vector<std::string>{Id(5) + "N", Id(6) + "Y"}));
  // A stored 0 means no link: end point 21 has lost start point 20 to end point 11.
  EXPECT_EQ(Stored(other), R"({"EndClassMissionObject":{"connectedPlacedId":0}})");
  EXPECT_EQ(Stored(end), EndData(20));
  EXPECT_EQ(Stored(taken), StartData(missions[5], 11));
  EXPECT_EQ(Rows(*view)[1], "2 미션6 연결됨!") << "the page is read again";

  // A mission nobody holds is taken at once.
  ASSERT_TRUE(Select(*view, missions[6]));
  ASSERT_TRUE(FramesUntilReply([&] { return TownUploads() == 2; }));
  ASSERT_TRUE(FramesUntilRepliesSettle());
  // The flags add up over both relinks, so moving from 미션6 to 미션7 appends two more.
  EXPECT_EQ(EndPointFlags(), (std::vector<std::string>{Id(5) + "N", Id(6) + "Y", Id(6) + "N", Id(7) + "Y"}));
  EXPECT_EQ(Stored(free), StartData(missions[6], 11));

  // A mission whose start point is not in this town is refused.
  ASSERT_TRUE(Select(*view, missions[3]));
  auto* refusal = OpenPopupOf<UI::PlimoraUICommonPopup>();
  ASSERT_NE(refusal, nullptr);
  EXPECT_EQ(refusal->content->text(), ConnectClassMissionPopupCellView::kNoStartPoint);
  ASSERT_TRUE(FramesUntilRepliesSettle());
  // 미션4 has no start point here, so the refusal sends no flag and the end point keeps start point
  // 40.
  EXPECT_EQ(EndPointFlags().size(), 4u);
  EXPECT_EQ(Stored(end), EndData(40));
}

}  // namespace
}  // namespace Plimora::Testing
