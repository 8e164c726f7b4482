/*
 * Tests the ranking inside the whole panel, against a backend whose replies the tests script. Each
 * test defines its missions and loads the manager before OpenRanking, because the tabs read the
 * missions when they are enabled and pass the first one on to the ranking. Replies arrive while
 * frames run, so the tests wait for a state to appear before they compare rows, counts or the
 * number of requests.
 */
#include "plimora/education/ClassMissionExtendInfoUIRankCellView.h"

#include <gtest/gtest.h>

#include <future>
#include <regex>

#include "engine/assets/Blueprints.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/UITestScene.h"
#include "plimora/education/ClassMissionExtendInfoUITabCellView.h"
#include "plimora/education/ClassMissionTesting.h"
#include "plimora/ui/SkinSprite.h"
#include "plimora/ui/UISkin.h"

namespace Plimora::Testing {
namespace {

class ClassMissionExtendInfoUIRankCellViewTest : public ClassMissionTest {
 protected:
  // The panel as it ships; its tabs choose the first playable mission.
  ClassMissionExtendInfoUIRankCellView* OpenRanking() {
    const std::string path = std::string("Blueprints/UI/Panel/") + ClassMissionExtendInfoUITabCellView::kPanelName;
    Engine::GameObject* blueprint = Engine::Blueprints::Get(path);
    if (!blueprint) return nullptr;
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "OverlayCanvas", 3);
    // Kept in the fixture so that a test can later switch missions through the tabs, the way the
    // ranking gets its mission in the panel.
    tabs = Engine::Instantiate(blueprint, canvas->transform(), false)->GetComponent<ClassMissionExtendInfoUITabCellView>();
    return tabs->GetComponentInChildren<ClassMissionExtendInfoUIRankCellView>(true);
  }
  // The start and end points name each other: placedId 10 takes 10 and 11. Two missions in one
  // test therefore need ids at least two apart, such as 10 and 20.
  int PlayableMission(const std::string& name, int placedId) {
    const int id = DefineMission(name);
    StartPoint(placedId, id, placedId + 1);
    EndPoint(placedId + 1, placedId);
    return id;
  }
  // Each row as "rank name state", "T" after the teacher's.
  static std::vector<std::string> Rows(const ClassMissionExtendInfoUIRankCellView& view) {
    std::vector<std::string> rows;
    for (ClassMissionExtendInfoUIRankCell* row : view.Items())
      rows.push_back(row->_rankText->text() + " " + row->_profileUI->profileNameText->text() + " " +
                     row->Label()->text() + (row->_teacherIcon->activeSelf() ? " T" : ""));
    return rows;
  }
  static std::string RankPicture(const ClassMissionExtendInfoUIRankCell& row) {
    const auto* skin = row._rankImage->GetComponent<UI::SkinSprite>();
    return skin ? skin->path() : "";
  }
  // Compares only the number of rows, so it succeeds at once if the page before already had that
  // many.
  bool ShowsRows(const ClassMissionExtendInfoUIRankCellView& view, std::size_t count) {
    return FramesUntilReply([&] { return view.Items().size() == count; });
  }
  static Json Participant(int user, const std::string& name, const std::string& status, const std::string& time = "") {
    return {{"completeUserSeqNo", user}, {"profileImageFilePath", ""}, {"userName", name},
            {"missionTime", time}, {"educationMissionStatusCode", status}};
  }
  static Reply Ranking(const Json& list) {
    return Reply::Document({{"code", 200}, {"message", "ok"}, {"classMissionUserList", list}});
  }

  ClassMissionExtendInfoUITabCellView* tabs = nullptr;
};

TEST_F(ClassMissionExtendInfoUIRankCellViewTest, TheTeachersOwnRunShowsOnlyWithTheTeacherToggle) {
  const int mission = PlayableMission("횡단보도", 10);
  ClassMissionManager* manager = LoadedManager();
  // The signed-in teacher plays the mission through, so the backend's list holds one completed
  // entry, the host's own.
  ASSERT_TRUE(Await(manager->StartMission(mission)));
  ASSERT_TRUE(Await(manager->CompleteMission(mission)));

  ClassMissionExtendInfoUIRankCellView* view = OpenRanking();
  ASSERT_NE(view, nullptr);
  // An empty panel looks the same before the reply as after it, so this waits until a request was
  // made and none is in flight. The extra frame lets the waiting LoadPage finish.
  ASSERT_TRUE(FramesUntilReply([&] { return !backend.Requests("ClassRoom/GetClassMissionList").empty() &&
                                            Engine::WebRequest::TEST_InFlight() == 0; }));
  engine.Frames(1);
  EXPECT_TRUE(view->Items().empty()) << "the signed-in teacher hosts the class";
  EXPECT_EQ(view->_completeCount->text(), "0");
  EXPECT_EQ(view->_totalCount->text(), "/0 명");

  view->_toggleTeacherView->SetIsOn(true);
  ASSERT_TRUE(ShowsRows(*view, 1));
  const std::vector<std::string> rows = Rows(*view);
  // Only the shape of the time is matched, since the test does not fix how long the run took.
  EXPECT_TRUE(std::regex_match(rows[0], std::regex("1 .+ \\d\\d분 \\d\\d초 \\d{3} T"))) << rows[0];
  EXPECT_EQ(view->_completeCount->text(), "1");
  EXPECT_EQ(view->_totalCount->text(), "/1 명");
  EXPECT_EQ(backend.Requests("ClassRoom/GetClassMissionList").size(), 1u) << "the toggle shows the list it has";
}

TEST_F(ClassMissionExtendInfoUIRankCellViewTest, TenParticipantsAPageRankedWithTheirStateOrTime) {
  PlayableMission("횡단보도", 10);
  // The teacher stands first in the list, so that leaving the entry out or putting it back shifts
  // every pupil's rank.
  Json list = Json::array({Participant(kUser, "선생님", "8703", "00:00:09")});
  const std::pair<const char*, const char*> results[] = {
      {"8703", "01:05:07.0420000"}, {"8703", "00:00:09"}, {"8703", "00:02:30.5"}, {"8702", ""}, {"8701", ""}};
  // From i = 4 on, all use the last result: three pupils with a time, one with 8702 and eight with
  // 8701, twelve in all.
  for (int i = 0; i < 12; ++i) {
    const auto& [status, time] = results[std::min(i, 4)];
    list.push_back(Participant(2000 + i, i == 0 ? "<b>민수</b>" : "학생" + std::to_string(i + 1), status, time));
  }
  backend.Handle("ClassRoom/GetClassMissionList", [list](const Dev::RecordedRequest&) { return Ranking(list); });
  LoadedManager();
  ClassMissionExtendInfoUIRankCellView* view = OpenRanking();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(ShowsRows(*view, 10));

  const std::vector<std::string> rows = Rows(*view);
  // Hours are folded into minutes, 1 * 60 + 5 = 65, and the fraction .0420000 is cut to three
  // digits. Two rows further down, .5 is filled up to 500. The name must appear escaped, not as
  // markup.
  EXPECT_EQ(rows[0], "1 " + Engine::RichTextMarkup::Escape("<b>민수</b>") + " 65분 07초 042");
  EXPECT_EQ(rows[1], "2 학생2 00분 09초 000");
  EXPECT_EQ(rows[2], "3 학생3 02분 30초 500");
  EXPECT_EQ(rows[3], "4 학생4 미션중");
  EXPECT_EQ(rows[4], "5 학생5 미션 시작전");
  const std::string rank = UI::UISkin::IconPath("Rank");
  EXPECT_EQ(RankPicture(*view->Items()[0]), rank + "1");
  EXPECT_EQ(RankPicture(*view->Items()[2]), rank + "3");
  // Ranks one to three have pictures of their own; from the fourth on, all share picture 4, as the
  // tenth row and the second page confirm.
  EXPECT_EQ(RankPicture(*view->Items()[3]), rank + "4");
  EXPECT_EQ(RankPicture(*view->Items()[9]), rank + "4");
  EXPECT_EQ(view->_completeCount->text(), "3");
  EXPECT_EQ(view->_totalCount->text(), "/12 명") << "the teacher is left out";
  EXPECT_EQ(view->_pageController->TotalPageCount(), 2);

  view->_pageController->SetCurrentPage(1);
  ASSERT_TRUE(ShowsRows(*view, 2));
  EXPECT_EQ(Rows(*view), (std::vector<std::string>{"11 학생11 미션 시작전", "12 학생12 미션 시작전"}));
  EXPECT_EQ(RankPicture(*view->Items()[0]), rank + "4");

  // Flipped while the second page is open: the page stays, the list grows to 13, and indices 10 to
  // 12 make three rows. The teacher's entry raises the completed count from 3 to 4.
  view->_toggleTeacherView->SetIsOn(true);
  ASSERT_TRUE(ShowsRows(*view, 3));
  EXPECT_EQ(view->_totalCount->text(), "/13 명");
  EXPECT_EQ(view->_completeCount->text(), "4");
  view->_pageController->SetCurrentPage(0);
  // Waits for rank 1 in the first row, which tells the first page from the second, whose ranks
  // start at 11.
  ASSERT_TRUE(FramesUntilReply([&] { return !view->Items().empty() && view->Items()[0]->_rankText->text() == "1"; }));
  EXPECT_EQ(Rows(*view)[0], "1 선생님 00분 09초 000 T");
}

TEST_F(ClassMissionExtendInfoUIRankCellViewTest, AListThatArrivesForAMissionNoLongerSelectedIsDropped) {
  const int first = PlayableMission("횡단보도", 10);
  const int second = PlayableMission("신호등", 20);
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  const std::string firstId = std::to_string(first);
  // Holds back the first mission's reply until the promise is fulfilled, so that the second
  // mission's list is sure to arrive first. The backend has to serve the second request while the
  // first one waits.
  backend.Handle("ClassRoom/GetClassMissionList", [=](const Dev::RecordedRequest& request) {
    if (request.Field("educationMissionSeqNo") == firstId) {
      released.wait();
      return Ranking(Json::array({Participant(3001, "늦은 목록", "8701")}));
    }
    return Ranking(Json::array({Participant(3002, "새 목록", "8702")}));
  });
  LoadedManager();
  ClassMissionExtendInfoUIRankCellView* view = OpenRanking();
  ASSERT_NE(view, nullptr);
  // The first request must be at the backend before the switch, or there would be no late reply to
  // drop.
  ASSERT_TRUE(FramesUntilReply([&] { return backend.Requests("ClassRoom/GetClassMissionList").size() == 1; }));
  EXPECT_EQ(view->MissionId(), first);

  tabs->SelectMission(second);
  ASSERT_TRUE(ShowsRows(*view, 1));
  EXPECT_EQ(Rows(*view), std::vector<std::string>{"1 새 목록 미션중"});
  release.set_value();
  ASSERT_TRUE(FramesUntilReply([] { return Engine::WebRequest::TEST_InFlight() == 0; }));
  // Once nothing is in flight, these frames give the late reply's LoadPage time to resume, so that
  // a wrongly shown list would be seen.
  engine.Frames(2);
  EXPECT_EQ(Rows(*view), std::vector<std::string>{"1 새 목록 미션중"}) << "the first mission's late list is dropped";
  // The toggle redraws from _result. A late list that had been stored without being shown would
  // come to light here.
  view->_toggleTeacherView->SetIsOn(true);
  engine.Frames(1);
  EXPECT_EQ(Rows(*view), std::vector<std::string>{"1 새 목록 미션중"}) << "nor kept for the list it shows";
}

TEST_F(ClassMissionExtendInfoUIRankCellViewTest, AListThatFailedIsAskedForAgainAtTheNextPageOrToggle) {
  PlayableMission("횡단보도", 10);
  backend.Script("ClassRoom/GetClassMissionList", Reply::Envelope(500, "busy"));
  LoadedManager();
  ClassMissionExtendInfoUIRankCellView* view = nullptr;
  {
    Engine::LogCapture quiet;
    view = OpenRanking();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(FramesUntilReply([&] { return !backend.Requests("ClassRoom/GetClassMissionList").empty() &&
                                              Engine::WebRequest::TEST_InFlight() == 0; }));
    engine.Frames(1);
  }
  EXPECT_TRUE(view->Items().empty());
  Unscript();
  backend.Handle("ClassRoom/GetClassMissionList", [](const Dev::RecordedRequest&) {
    return Ranking(Json::array({Participant(3001, "학생1", "8701")}));
  });
  // The toggle leads to LoadPage, which finds _result still empty and fetches: one failed request
  // and one answered make two.
  view->_toggleTeacherView->SetIsOn(true);
  ASSERT_TRUE(ShowsRows(*view, 1));
  EXPECT_EQ(backend.Requests("ClassRoom/GetClassMissionList").size(), 2u);
}

}  // namespace
}  // namespace Plimora::Testing
