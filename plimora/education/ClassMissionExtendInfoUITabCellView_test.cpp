/*
 * Tests which missions become tabs, which tab is on and which mission the ranking beside them
 * receives. The panel is opened through the UI manager, either directly or by the small panel's
 * info button. Missions and their points are defined before LoadedManager, and the panel is opened
 * after it, since the tabs are copied from the manager on enabling.
 */
#include "plimora/education/ClassMissionExtendInfoUITabCellView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITestScene.h"
#include "plimora/education/ClassMissionExtendInfoUIRankCellView.h"
#include "plimora/education/ClassMissionTesting.h"
#include "plimora/education/MyClassMissionInfoUI.h"

namespace Plimora::Testing {
namespace {

class ClassMissionExtendInfoUITabCellViewTest : public ClassMissionTest {
 protected:
  void SetUp() override {
    ClassMissionTest::SetUp();
    // A fatal failure in the base SetUp ends only that function, so it has to be checked here
    // before the rest builds on it.
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(LoadShippedBundle());
    Engine::UITestScene::MakeCanvas(1920, 1080, "OverlayCanvas", 3);
  }
  // Missions whose points are in the town and linked, so that a class can play them.
  std::vector<int> PlayableMissions(int count) {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
      ids.push_back(DefineMission("미션" + std::to_string(i + 1)));
      // Each mission takes two ids that name each other: the third, i = 2, starts at 104 and ends
      // at 105.
      StartPoint(100 + 2 * i, ids.back(), 101 + 2 * i);
      EndPoint(101 + 2 * i, 100 + 2 * i);
    }
    return ids;
  }
  // The tabs of the page shown, by mission, "*" after the one that is on.
  static std::vector<std::string> Tabs(const ClassMissionExtendInfoUITabCellView& view) {
    std::vector<std::string> tabs;
    for (ClassMissionExtendInfoUITabCell* tab : view.Items())
      tabs.push_back(std::to_string(tab->Model()->id) + (tab->Toggle()->isOn() ? "*" : ""));
    return tabs;
  }
  // Sorted: requests made one after the other may reach the backend in either order.
  std::vector<std::string> RankingsAskedFor() const {
    std::vector<std::string> asked;
    for (const auto& sent : backend.Requests("ClassRoom/GetClassMissionList"))
      asked.push_back(sent.Field("educationMissionSeqNo").value_or(""));
    // A page shown twice before its answer comes asks twice; which missions were asked is what counts.
    std::ranges::sort(asked);
    // std::unique removes only neighbouring repeats, so it depends on the sort before it.
    asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
    return asked;
  }
  // The small panel on the mission at that page, then its info button.
  ClassMissionExtendInfoUITabCellView* OpenFromSmallPanel(int page) {
    auto* small = UI::PlimoraUIManager::Instance().RequestGetUI<MyClassMissionInfoUI>(true);
    if (!small) return nullptr;
    // The small panel shows one mission a page, counted from zero: page 5 is the sixth mission.
    small->_pageController->SetCurrentPage(page);
    engine.Frames(1);
    EXPECT_TRUE(Engine::UIDriver::Click(small->transform()->Find("InfoButton")->gameObject()));
    return UI::PlimoraUIManager::Instance().FindUI<ClassMissionExtendInfoUITabCellView>();
  }
  static std::string Id(int id) { return std::to_string(id); }
};

TEST_F(ClassMissionExtendInfoUITabCellViewTest, TheInfoButtonOpensTheTabPageOfTheMissionOnDisplay) {
  const std::vector<int> ids = PlayableMissions(6);
  LoadedManager();

  // The sixth mission has index 5, so at five a page it is the only tab of page 1.
  ClassMissionExtendInfoUITabCellView* view = OpenFromSmallPanel(5);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->gameObject()->activeInHierarchy());
  EXPECT_EQ(Tabs(*view), std::vector<std::string>{Id(ids[5]) + "*"}) << "the second page holds only the sixth";
  EXPECT_EQ(view->_pageController->TotalPageCount(), 2);
  auto* ranking = view->GetComponentInChildren<ClassMissionExtendInfoUIRankCellView>(true);
  ASSERT_NE(ranking, nullptr);
  EXPECT_EQ(ranking->MissionId(), ids[5]);
  EXPECT_EQ(ranking->_missionName->text(), "미션6");

  UI::PlimoraUIManager::Instance().CloseUI(view);
  ASSERT_TRUE(FramesUntilRepliesSettle());  // the first page's ranking may still be on its way
  // Cleared only after the earlier replies have settled, so that the requests checked below come
  // from the second opening alone.
  backend.ClearRecorded();
  view = OpenFromSmallPanel(3);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Tabs(*view), (std::vector<std::string>{Id(ids[0]), Id(ids[1]), Id(ids[2]), Id(ids[3]) + "*", Id(ids[4])}));
  // Repeated requests are merged, so two entries mean two different missions: the first tab,
  // selected when the page is built, and the fourth, selected by the info button.
  ASSERT_TRUE(FramesUntilReply([&] { return RankingsAskedFor().size() >= 2; }));
  EXPECT_EQ(RankingsAskedFor(), (std::vector<std::string>{Id(ids[0]), Id(ids[3])}))
      << "the page's first tab is selected, then the fourth";
  EXPECT_EQ(ranking->MissionId(), ids[3]);
}

TEST_F(ClassMissionExtendInfoUITabCellViewTest, OnlyPlayableMissionsAreTabsAndExactlyOneIsOn) {
  const std::vector<int> ids = PlayableMissions(2);
  // Defined without a start or end point, so it is known to the manager but not playable. The
  // markup in its name plays no part in the checks.
  const int unplayable = DefineMission("<i>육교</i>");
  LoadedManager();
  auto* view = UI::PlimoraUIManager::Instance().RequestGetUI<ClassMissionExtendInfoUITabCellView>(true);
  ASSERT_NE(view, nullptr);
  engine.Frames(1);
  EXPECT_EQ(Tabs(*view), (std::vector<std::string>{Id(ids[0]) + "*", Id(ids[1])}));

  // Only the second tab is clicked; the first goes off through the toggle group they share.
  ASSERT_TRUE(Engine::UIDriver::Click(view->Items()[1]->gameObject()));
  EXPECT_EQ(Tabs(*view), (std::vector<std::string>{Id(ids[0]), Id(ids[1]) + "*"}));
  auto* ranking = view->GetComponentInChildren<ClassMissionExtendInfoUIRankCellView>(true);
  EXPECT_EQ(ranking->MissionId(), ids[1]);

  Engine::LogCapture log;
  view->SelectMission(unplayable);
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "미션을 찾을 수 없습니다: " + Id(unplayable)));
  EXPECT_EQ(ranking->MissionId(), ids[1]) << "a mission without its points is no tab";
}

TEST_F(ClassMissionExtendInfoUITabCellViewTest, AClassWithoutAPlayableMissionSelectsNothing) {
  DefineMission("육교");
  LoadedManager();
  auto* view = UI::PlimoraUIManager::Instance().RequestGetUI<ClassMissionExtendInfoUITabCellView>(true);
  ASSERT_NE(view, nullptr);
  engine.Frames(1);
  EXPECT_TRUE(view->Items().empty());
  auto* ranking = view->GetComponentInChildren<ClassMissionExtendInfoUIRankCellView>(true);
  // 0 is the ranking's initial id, so no selection was raised. For id 0 LoadPage sends no request,
  // which the next check confirms.
  EXPECT_EQ(ranking->MissionId(), 0);
  EXPECT_TRUE(backend.Requests("ClassRoom/GetClassMissionList").empty());
}

}  // namespace
}  // namespace Plimora::Testing
