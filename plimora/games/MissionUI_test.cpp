/*
 * Drives the mission panel with simulated clicks against the development backend, from opening it
 * to the reward window. Open brings the panel up on its daily rows, Tab switches type, and Row and
 * Badges read what a mission shows. Lists, reports and state changes arrive some frames after the
 * click that asked for them, so the cases wait with TickUntil before they check a result.
 */
#include "plimora/games/MissionUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UIDriver.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/games/GamesDevBackendTesting.h"
#include "plimora/games/MissionCommonUI.h"
#include "plimora/games/MissionContentsUI.h"
#include "plimora/games/MissionOutputUI.h"
#include "plimora/games/MissionScrollItem.h"
#include "plimora/games/MissionUIDataManager.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {
namespace {

// The default profile's missions: 7 daily, 19 challenges and 3 season missions; its user has done
// challenge 1 and nothing else.
class MissionUITest : public Testing::GamesDevBackendTest {
 protected:
  // The panel as the main menu opens it, once the daily rows are in.
  MissionUI* Open() {
    auto* panel = UI::PlimoraUIManager::Instance().RequestGetUI<MissionUI>(true);
    EXPECT_NE(panel, nullptr);
    if (!panel) return nullptr;
    panel->Show();
    // Closing the frame empties the rows, so on a reopened panel this waits for new ones and does
    // not pass on those left from before.
    EXPECT_TRUE(TickUntil([&] { return Contents(*panel).Rows().size() == 7; }));
    return panel;
  }
  static MissionContentsUI& Contents(MissionUI& panel) { return *panel.commonUI->contentsUI; }
  // Picks the tab and waits for its rows.
  void Tab(MissionUI& panel, int index, std::size_t rows) {
    // The wait tells the lists apart by their length alone. That works because 7, 19 and 3 differ;
    // with two equal counts it could pass on the previous tab's rows.
    ASSERT_TRUE(Engine::UIDriver::Click(panel.commonUI->toggles[index]->gameObject()));
    ASSERT_TRUE(TickUntil([&] { return Contents(panel).Rows().size() == rows; }));
  }
  // Searches the rows of the chosen type, including those on pages now out of view. Null when the
  // mission is not among them.
  static MissionScrollItem* Row(MissionUI& panel, int missionSeqNo) {
    for (const auto& row : Contents(panel).Rows())
      if (row && row->Mission() && row->Mission()->missionSeqNo == missionSeqNo) return row.get();
    return nullptr;
  }
  // In the template's order: done, doing, to be started.
  static std::vector<bool> Badges(const MissionScrollItem& row) {
    std::vector<bool> shown;
    for (const auto& badge : row.stateObject) shown.push_back(badge->activeSelf());
    return shown;
  }
  std::vector<std::string> TypesAsked() const {
    std::vector<std::string> types;
    for (const auto& request : backend.Requests("Mission/GetMissionByPageV2"))
      types.push_back(request.Field("missionTypeCode").value_or(""));
    return types;
  }
  // Counts the start and the end report of the menu alike: 1 after opening, 2 after closing.
  int MenuReports() const {
    int reports = 0;
    for (const auto& request : backend.Requests("Usage/CreateUserMenuUsage"))
      reports += request.Field("menuCode") == MissionCommonUI::kMenuCode;
    return reports;
  }
};

TEST_F(MissionUITest, EachTabsRowsArePagedFourToAColumn) {
  MissionUI* panel = Open();
  ASSERT_NE(panel, nullptr);
  MissionContentsUI& list = Contents(*panel);
  // Waits for the opening's report first, so that the second one further down can only come from
  // the close.
  ASSERT_TRUE(TickUntil([&] { return MenuReports() == 1; }));
  struct Paging {
    int tab;
    std::size_t rows;
    int pages;
  };
  // Pages are the rows divided by 4, rounded up: 7 gives 2, 19 gives 5 and 3 gives 1.
  for (const Paging& p : {Paging{0, 7, 2}, Paging{1, 19, 5}, Paging{2, 3, 1}}) {
    SCOPED_TRACE(p.tab);
    // Opening has already chosen tab 0.
    if (p.tab > 0) Tab(*panel, p.tab, p.rows);
    EXPECT_EQ(list.CurrentCode(), static_cast<MissionTypeCode>(6701 + p.tab));
    // Exactly the chosen tab has its underline on.
    for (int tab = 0; tab < 3; ++tab)
      EXPECT_EQ(panel->commonUI->toggles[tab]->graphic()->gameObject()->activeSelf(), tab == p.tab) << tab;
    EXPECT_EQ(list.MaxPage(), p.pages);
    EXPECT_EQ(list.Page(), 0);
    EXPECT_EQ(list.pageText->text(), "1/" + std::to_string(p.pages));
    EXPECT_FALSE(list.leftButton->IsInteractable());
    EXPECT_EQ(list.rightButton->IsInteractable(), p.pages > 1);
  }
  Tab(*panel, 1, 19);
  // Four clicks lead from page index 0 to 4, which the text counts as 5 of 5; the content then
  // lies four page widths to the left.
  for (int page = 1; page < 5; ++page) ASSERT_TRUE(Engine::UIDriver::Click(list.rightButton->gameObject()));
  EXPECT_EQ(list.pageText->text(), "5/5");
  EXPECT_FLOAT_EQ(list.contentsArea->offsetMin().x, -4 * MissionContentsUI::kPageWidth);
  EXPECT_FALSE(list.rightButton->IsInteractable());
  EXPECT_TRUE(list.leftButton->IsInteractable());
  // The page is kept, held inside a shorter type's pages.
  Tab(*panel, 0, 7);
  // Index 4 lies beyond the daily list's two pages, so it drops to index 1, the last one.
  EXPECT_EQ(list.pageText->text(), "2/2");

  ASSERT_TRUE(Engine::UIDriver::Click(panel->commonUI->backButton->gameObject()));
  EXPECT_FALSE(panel->commonUI->gameObject()->activeSelf());
  EXPECT_TRUE(list.Rows().empty());
  ASSERT_TRUE(TickUntil([&] { return MenuReports() == 2; })) << "the close reports the menu's end";

  // Reopened on the daily tab that is still on: the daily list is asked for again.
  backend.ClearRecorded();
  panel = Open();
  ASSERT_NE(panel, nullptr);
  // Exactly one request: the full load of three lists ran when the panel first came up and is not
  // repeated.
  EXPECT_EQ(TypesAsked(), std::vector<std::string>{"6701"});
  EXPECT_EQ(Contents(*panel).pageText->text(), "1/2") << "a hidden list forgets its page";
}

TEST_F(MissionUITest, RowsShowTheirRewardStateAndGuide) {
  MissionUI* panel = Open();
  ASSERT_NE(panel, nullptr);
  MissionScrollItem* clap = Row(*panel, 11);
  ASSERT_NE(clap, nullptr);
  EXPECT_EQ(clap->titleText->text(), "박수 치기");
  // For a coin reward the text is the amount, and the coin icon at index 0 is shown.
  EXPECT_EQ(clap->subText->text(), "10");
  EXPECT_TRUE(clap->rewardObject[0]->activeSelf());
  EXPECT_FALSE(clap->rewardObject[1]->activeSelf());
  // A mission that is open and needs no starting shows none of the three badges.
  EXPECT_EQ(Badges(*clap), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(clap->infoButton->gameObject()->activeSelf());

  // A pet mission's guide comes from the pet's NPC, by itself gone; its row is on the second page,
  // out of reach on the first.
  EXPECT_FALSE(Engine::UIDriver::Click(Row(*panel, 20)->infoButton->gameObject()));
  ASSERT_TRUE(Engine::UIDriver::Click(Contents(*panel).rightButton->gameObject()));
  ASSERT_TRUE(Engine::UIDriver::Click(Row(*panel, 20)->infoButton->gameObject()));
  EXPECT_FALSE(panel->commonUI->gameObject()->activeSelf()) << "the guide hides the frame";
  ASSERT_NE(NPCDialogUI::Current(), nullptr);
  EXPECT_EQ(NPCDialogUI::Current()->NpcName(), MissionScrollItem::kPetNPC);
  EXPECT_EQ(NPCDialogUI::Current()->Content(), "미보펫을 꼭 안아 주세요.");
  // Without a button to press, the dialog has to close by itself, which the next wait confirms.
  EXPECT_EQ(NPCDialogUI::Current()->ConfirmButton(), nullptr);
  ASSERT_TRUE(TickUntil([&] { return NPCDialogUI::Current() == nullptr; }));

  // The guide hid the frame, so it has to be shown again before a tab can be clicked.
  panel->Show();
  Tab(*panel, 1, 19);
  struct Shown {
    int missionSeqNo;
    std::vector<bool> badges;
    bool info;
  };
  // Done, open with a guide, open without one.
  for (const Shown& s : {Shown{1, {true, false, false}, false}, Shown{24, {false, false, false}, true},
                         Shown{2, {false, false, false}, false}}) {
    SCOPED_TRACE(s.missionSeqNo);
    MissionScrollItem* row = Row(*panel, s.missionSeqNo);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Badges(*row), s.badges);
    EXPECT_EQ(row->infoButton->gameObject()->activeSelf(), s.info);
  }
  MissionScrollItem* gift = Row(*panel, 101);
  // For an item reward the text is the item's name instead of an amount, and the second icon
  // replaces the coin.
  EXPECT_EQ(gift->subText->text(), "환영 선물 상자");
  EXPECT_FALSE(gift->rewardObject[0]->activeSelf());
  EXPECT_TRUE(gift->rewardObject[1]->activeSelf());
}

TEST_F(MissionUITest, AMissionTheUserStartsIsStartedFromTheNPCAndShowsItsRewardWhenDone) {
  MissionUI* panel = Open();
  ASSERT_NE(panel, nullptr);
  Tab(*panel, 2, 3);
  MissionScrollItem* shorts = Row(*panel, 17);
  ASSERT_NE(shorts, nullptr);
  // A mission the user must start, and has not yet, shows the third badge, which is the button
  // that begins it.
  EXPECT_EQ(Badges(*shorts), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(shorts->backgroundImage->color(), shorts->colors[2]);
  EXPECT_FALSE(shorts->infoButton->gameObject()->activeSelf());

  ASSERT_TRUE(Engine::UIDriver::Click(shorts->stateObject[2].get()));
  // As with the guide, the frame makes way for the NPC's dialog.
  EXPECT_FALSE(panel->commonUI->gameObject()->activeSelf());
  NPCDialogUI* ask = NPCDialogUI::Current();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->NpcName(), MissionScrollItem::kNimbiNPC);
  EXPECT_EQ(ask->Content(), "티브라 숏을 만들어 보세요. 도전을 시작하면 미션이 진행돼요.");
  EXPECT_EQ(ask->ConfirmText(), "도전 시작");
  EXPECT_EQ(ask->CancelText(), "다음에");
  EXPECT_FALSE(ask->IsRightBtn());
  EXPECT_TRUE(ask->ShowsCancelBtn());
  ASSERT_NE(ask->ConfirmButton(), nullptr);
  ASSERT_TRUE(Engine::UIDriver::Click(ask->ConfirmButton()->gameObject()));
  ASSERT_TRUE(TickUntil([&] { return !backend.Requests("Mission/SetUserMissionV3").empty(); }));
  EXPECT_EQ(backend.LastRequest("Mission/SetUserMissionV3")->Field("userMissionStatusCode"), "7102");
  // The request is recorded before its answer has been applied, so the state needs a wait of its
  // own. Until then GetMission returns nothing, because a user-started mission is open only while
  // Doing.
  ASSERT_TRUE(TickUntil([&] {
    auto open = MissionUIDataManager::Instance()->GetMission(17);
    return open && open->userMissionStatus() == MissionState::Doing;
  }));
  EXPECT_FALSE(panel->outputUI->gameObject()->activeSelf()) << "started is not done";

  // Done through the service: the reward window shows for 3 s.
  Engine::Task<bool> done = MissionUIDataManager::Instance()->GetAndChangeMissionState(17);
  ASSERT_TRUE(Await(done));
  ASSERT_TRUE(TickUntil([&] { return panel->outputUI->titleText->text() == "티브라 숏 완료!"; }));
  EXPECT_TRUE(panel->outputUI->gameObject()->activeSelf());
  EXPECT_FALSE(panel->outputUI->rewardImage->gameObject()->activeSelf()) << "no picture to show";
  const double shownAt = Engine::Time::time();
  ASSERT_TRUE(TickUntil([&] { return !panel->outputUI->gameObject()->activeSelf(); }));
  // shownAt is read a little after the window came up, so the measured time may fall slightly
  // short; the 0.1 s allows for that.
  EXPECT_GE(Engine::Time::time() - shownAt, MissionOutputUI::kShowSeconds - 0.1);
  EXPECT_EQ(panel->outputUI->titleText->text(), "");
}

TEST_F(MissionUITest, AListOfAnotherTypeLeavesTheSelectedTabsRows) {
  MissionUI* panel = Open();
  ASSERT_NE(panel, nullptr);
  Tab(*panel, 1, 19);
  // Replaces the daily list and raises its event while the challenge tab is chosen.
  Engine::Task<> daily = MissionUIDataManager::Instance()->RequestMission(MissionTypeCode::Daily);
  ASSERT_TRUE(TickUntil([&] { return daily.IsCompleted(); }));
  // Gives a wrong rebuild time to appear: had the panel taken over the daily list, it would hold 7
  // rows instead of 19.
  engine.Frames(3);
  EXPECT_EQ(Contents(*panel).CurrentCode(), MissionTypeCode::Challenge);
  EXPECT_EQ(Contents(*panel).Rows().size(), 19u);
}

}  // namespace
}  // namespace Plimora
