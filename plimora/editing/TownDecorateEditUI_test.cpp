/*
 * Runs the town decorate panel against a recorded backend and checks what the user sees, what the
 * editor holds and which requests went out. Most tests serve items or a handler first, start a
 * session, choose a tab and then act through toggles and clicks. Replies and popups arrive in
 * later frames, so a test has to step frames or settle the loads before it looks at the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UIDriver.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/editing/TownDecorateTesting.h"
#include "plimora/ui/PlimoraUICommonPopup.h"

namespace Plimora::Testing {
namespace {

using Codes = TownItemCategoryCodes;
using State = CameraController::CameraState;

// Adds views on popups, toast and sent requests to the shared town fixture, which supplies the
// backend, the editor and the panel.
class TownDecorateEditUITest : public TownDecorateTest {
 protected:
  // Filters the manager's active popups down to the common kind and keeps their order, so back()
  // is the one listed last.
  static std::vector<UI::PlimoraUICommonPopup*> Popups() {
    std::vector<UI::PlimoraUICommonPopup*> out;
    for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups())
      if (auto* common = dynamic_cast<UI::PlimoraUICommonPopup*>(popup.get())) out.push_back(common);
    return out;
  }
  std::string ToastText() const {
    UI::TopToastMessageUI* toast = Panel()->TopToastUI();
    // "closed" covers both a toast that was never created and one whose window is off.
    if (!toast || !toast->_notificationManager->isOn()) return "closed";
    return toast->_text->text();
  }
  // Makes the test user the sole member of organisation "1", which is what lets the company tab
  // appear.
  void JoinOrganisation() {
    Network::UserOrganizationInfo me;
    me.userSeqNo = std::to_string(kUser);
    OrganizationManager::Instance()->SetMyOrgInfo({"1", {me}}, me.userSeqNo);
  }
  // One "Y" or "N" per request in the order sent; an empty list proves that the backend was not
  // asked at all.
  std::vector<std::string> SentOpenFlags() const {
    std::vector<std::string> flags;
    for (const auto& sent : backend.Requests("Space/SetTownOpenClose")) flags.push_back(*sent.Field("userTownOpenYn"));
    return flags;
  }
};

// Covers all four combinations, since the two conditions are independent: a member outside an
// education town sees the company tab but not the class-mission tab, and the other five tabs show
// in each case.
TEST_F(TownDecorateEditUITest, TheCompanyTabIsForOrganisationMembersAndTheClassMissionTabForEducationTowns) {
  struct Case {
    bool member, educationTown;
  } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.member ? "member" : "no organisation") + (c.educationTown ? ", education town" : ""));
    // The sign-in loaded the dev user's record: an employee of the default profile.
    OrganizationManager::Instance()->SetEmptyInfo();
    if (c.member) JoinOrganisation();
    Engine::GameObject* school = c.educationTown ? Engine::GameObject::Create("RoadEducationTown") : nullptr;
    if (school) school->AddComponent<RoadEducationTown>();
    // Enabling the panel is what sets the tabs, so membership and school have to be in place
    // before this line.
    Panel()->gameObject()->SetActive(true);
    for (Codes code : TownDecorateEditUI::categoryOrders) {
      const bool shown = code == Codes::NQBuilding ? c.member : code == Codes::ClassMission ? c.educationTown : true;
      EXPECT_EQ(Tab(code)->gameObject()->activeSelf(), shown) << static_cast<int>(code);
    }
    // Hidden again so that the next case gets a fresh enable.
    Panel()->gameObject()->SetActive(false);
    // Destroyed at once, because a school lingering to the end of the frame could still count in
    // the next case.
    if (school) Engine::DestroyImmediate(school);
    OrganizationManager::CleanUpInstance();
    SettleLoads();
  }
}

// The road tab comes twice, with other tabs between, to show that road mode is left and entered
// again and that the guide appears on the first visit alone. Sign has no hint, so it must close
// the toast left by Road.
TEST_F(TownDecorateEditUITest, EachTabShowsItsHintAndOnlyTheRoadTabTurnsToRoadMode) {
  ASSERT_NO_FATAL_FAILURE(StartSession());
  EXPECT_EQ(ToastText(), "원하는 위치에 그라운드를 배치하세요");
  struct Case {
    Codes tab;
    const char* toast;
  } cases[] = {
      {Codes::Road, "MY 타운에 도로를 배치해보세요"},
      {Codes::Building, "게임건물과 꾸미기용 건물을 배치할 수 있어요"},
      {Codes::Prop, "원하는 위치에 여러가지 물건을 배치해서 재미있게 꾸며보세요"},
      {Codes::Road, "MY 타운에 도로를 배치해보세요"},
      {Codes::Sign, "closed"},
      {Codes::Ground, "원하는 위치에 그라운드를 배치하세요"},
  };
  bool sawGuide = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.tab));
    ChooseTab(c.tab);
    const bool road = c.tab == Codes::Road;
    EXPECT_EQ(ToastText(), c.toast);
    EXPECT_EQ(Rig()->CurrentCameraState(), road ? State::RoadEdit : State::Quarter);
    EXPECT_EQ(Controls()->CurrentCategory(), c.tab);
    for (const auto& arrow : Controls()->pressBtnList) EXPECT_EQ(arrow->gameObject()->activeSelf(), road);
    if (road) {
      // The guide shows on the first visit only, and is closed by then.
      EXPECT_EQ(Tooltip()->gameObject()->activeSelf(), !sawGuide);
      if (!sawGuide) Tooltip()->OnCloseOrConfirmButtonClicked();
      sawGuide = true;
    }
  }
  // Closing starts from the road tab on purpose: the camera is in RoadEdit and the toast is open,
  // so both have something to undo.
  ChooseTab(Codes::Road);
  ASSERT_TRUE(Engine::UIDriver::Click(Panel()->CloseButton()->gameObject()));
  engine.Frames(1);
  EXPECT_EQ(ToastText(), "closed");
  EXPECT_EQ(Rig()->CurrentCameraState(), State::Quarter);
  EXPECT_FALSE(editor->IsEditing());
}

// Follows one asset from the store to a placed prop. The Building tab's first page, index 0, must
// go out as type "2802" and pageNo "1"; Shop's number 41 must then come back as the cell's id, as
// PropData.Id and as the text "41" in the creator data.
TEST_F(TownDecorateEditUITest, ATabsPageComesFromTheItemStoreAsTownProps) {
  Serve(Codes::Building, {Asset(41, "Shop", kTownLamp, "Y"), Asset(42, "Bakery", kTownLamp)});
  ASSERT_NO_FATAL_FAILURE(StartSession());
  ChooseTab(Codes::Building);
  const auto sent = backend.LastRequest("ItemStore/GetMyContentAssetListByPageV2");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->Field("assetGroupCode"), "2503");
  EXPECT_EQ(sent->Field("assetTypeCode"), "2802");
  EXPECT_EQ(sent->Field("pageNo"), "1");
  ASSERT_EQ(Panel()->Items().size(), 2u);
  auto* shop = dynamic_cast<TownDecorateEditItemData*>(CellNamed("Shop")->Model().get());
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->id, 41);
  EXPECT_TRUE(shop->PropData.IsSolid);
  EXPECT_EQ(shop->PropData.Type, 2802);
  EXPECT_EQ(shop->PropData.BlueprintPath, kTownLamp);
  EXPECT_EQ(shop->PropData.Id, 41);
  EXPECT_EQ(shop->PropData.Name, "Shop");
  ASSERT_NE(shop->PropData.CreatorAssetInfo, nullptr);
  EXPECT_EQ(shop->PropData.CreatorAssetInfo->assetGroupCode, "2503");
  EXPECT_EQ(shop->PropData.CreatorAssetInfo->assetTypeCode, "2802");
  EXPECT_EQ(shop->PropData.CreatorAssetInfo->assetSeqNo, "41");
  EXPECT_EQ(shop->PropData.CreatorAssetInfo->assetVersionNo, "3");
  EXPECT_EQ(shop->PropData.CreatorAssetInfo->textureDownloadURL, "tex/Shop.png");

  // Picking it makes the prop, selected, and the cell the selection came from can be shown on again.
  CellNamed("Bakery")->Toggle()->SetIsOn(true);
  engine.Frames(1);
  ASSERT_NE(editor->TargetObject(), nullptr);
  EXPECT_EQ(editor->TargetObject()->PropData().Type, 2802);
  EXPECT_EQ(editor->TargetObject()->PropIndex(), 42);
  // All cells are switched off first, so the toggle seen on afterwards can only come from
  // SetCurrentButtonOn.
  Panel()->SetAllItemButtonTogglesOff();
  Panel()->SetCurrentButtonOn(42);
  EXPECT_TRUE(CellNamed("Bakery")->Toggle()->isOn());
  EXPECT_FALSE(CellNamed("Shop")->Toggle()->isOn());
}

// The town lists no objects, so the single default lamp is counted: with a limit of 1, 1 < 1 fails
// and a second lamp is refused. The road blueprint matches nothing and is allowed.
TEST_F(TownDecorateEditUITest, TheBuildLimitCountsTheDefaultObjectsWhileTheTownListsNothing) {
  Engine::GameObject* fountain = Engine::Instantiate(Engine::Blueprints::Get("Blueprints/MiboTown/Props/Test/Lamp"));
  auto* preset = fountain->GetComponent<EditableObject>();
  // Counting compares this path, so the preset must carry the same one as the served asset.
  preset->PropData().BlueprintPath = kTownLamp;
  preset->limitCreate = 1;
  editor->_defaultObjects = {preset};
  ASSERT_TRUE(editor->EditableObjects().empty());
  EXPECT_FALSE(Panel()->IsCanBuildOfCount(kTownLamp));
  EXPECT_TRUE(Panel()->IsCanBuildOfCount(kTownRoad));

  Serve(Codes::Prop, {Asset(7, "Fountain", kTownLamp)});
  ASSERT_NO_FATAL_FAILURE(StartSession());
  ChooseTab(Codes::Prop);
  CellNamed("Fountain")->Toggle()->SetIsOn(true);
  engine.Frames(1);
  // The refused pick must leave a popup as its only trace: no selection and no new object.
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_EQ(Popups().front()->content->text(), "이미 만들어진\nFountain이(가) 있습니다");
  EXPECT_EQ(editor->TargetObject(), nullptr);
  EXPECT_TRUE(editor->EditableObjects().empty());

  // Once the town lists its objects, those are what count.
  Piece(kTownRoad, Codes::Road, {30, 0, 30});
  EXPECT_TRUE(Panel()->IsCanBuildOfCount(kTownLamp));
}

TEST_F(TownDecorateEditUITest, ShowingThePanelReportsMenu2225AndHidingItReportsLeavingIt) {
  // Reports from the set-up are finished and cleared, so that the counts below start at zero.
  SettleLoads();
  backend.ClearRecorded();
  const auto reported = [this](std::size_t n) {
    return FramesUntilReply([&] { return backend.Requests("Usage/CreateUserMenuUsage").size() >= n; });
  };
  Panel()->gameObject()->SetActive(true);
  // Waits for the first report before hiding the panel; otherwise the two requests could arrive in
  // either order.
  ASSERT_TRUE(reported(1));
  Panel()->gameObject()->SetActive(false);
  ASSERT_TRUE(reported(2));
  // Gives a surplus report time to arrive, so the check for exactly two means something.
  SettleLoads();
  std::vector<std::pair<std::string, std::string>> reports;
  for (const auto& sent : backend.Requests("Usage/CreateUserMenuUsage"))
    reports.emplace_back(*sent.Field("menuCode"), *sent.Field("usageCode"));
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].first, "2225");
  EXPECT_EQ(reports[1].first, "2225");
  EXPECT_NE(reports[0].second, reports[1].second);
  EXPECT_EQ(reports[1].second, "2302");
}

// Goes through cancel, accepted opening, refused closing and accepted closing in one session, each
// step starting from the state the last one left.
TEST_F(TownDecorateEditUITest, OpeningTheTownAsksFirstAndARefusalPutsTheToggleBack) {
  // Atomic because the handler reads it while answering requests, which need not happen on the
  // test's thread.
  std::atomic<int> code = 200;
  backend.Handle("Space/SetTownOpenClose",
                 [&code](const Dev::RecordedRequest&) { return Reply::Envelope(code.load(), "ok"); });
  Panel()->InitOpenMiboTownUI(false);
  ASSERT_NO_FATAL_FAILURE(StartSession());
  Engine::Toggle* toggle = Panel()->townOpenToggle.get();
  Engine::GameObject* guide = Panel()->townOpenGuideUI.get();
  EXPECT_TRUE(guide->activeSelf());

  toggle->SetIsOn(true);  // asks; nothing is sent yet
  SettleLoads();
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_EQ(Popups().front()->content->text(), TownDecorateEditUI::kOpenTownText);
  EXPECT_TRUE(SentOpenFlags().empty());
  ASSERT_TRUE(Engine::UIDriver::Click(Popups().front()->cancelButton->gameObject()));
  SettleLoads();
  EXPECT_FALSE(toggle->isOn());
  EXPECT_TRUE(SentOpenFlags().empty());

  toggle->SetIsOn(true);
  SettleLoads();  // the question is laid out at the end of its frame, and only then takes a tap
  // Takes the newest question, not the one cancelled above.
  ASSERT_TRUE(Engine::UIDriver::Click(Popups().back()->confirmButton->gameObject()));
  SettleLoads();
  EXPECT_EQ(SentOpenFlags(), std::vector<std::string>{"Y"});
  EXPECT_EQ(backend.LastRequest("Space/SetTownOpenClose")->Field("userSeqNo"), std::to_string(kUser));
  EXPECT_TRUE(toggle->isOn());
  EXPECT_FALSE(guide->activeSelf());

  code = 500;  // closing is sent without asking; refused, the town stays open
  // The number of popups is compared before and after, as closing must not add a question.
  const std::size_t popups = Popups().size();
  toggle->SetIsOn(false);
  SettleLoads();
  EXPECT_EQ(Popups().size(), popups);
  EXPECT_EQ(SentOpenFlags(), (std::vector<std::string>{"Y", "N"}));
  // The refused closing turns the toggle back on. The guide was not touched, so it stays hidden as
  // in an open town.
  EXPECT_TRUE(toggle->isOn());
  EXPECT_FALSE(guide->activeSelf());

  code = 200;
  toggle->SetIsOn(false);
  SettleLoads();
  EXPECT_FALSE(toggle->isOn());
  // Accepted this time, so toggle and guide change together.
  EXPECT_TRUE(guide->activeSelf());
}

// The same road asset is picked with a road piece, a building and nothing selected. A new piece
// results in each case, but the selected object gives way to it in the first case alone.
TEST_F(TownDecorateEditUITest, ARoadPickReplacesOnlyASelectedRoadPiece) {
  Serve(Codes::Road, {Asset(5, "Plain", kTownRoadPlain)});
  ASSERT_NO_FATAL_FAILURE(StartSession());
  ChooseTab(Codes::Road);
  // The first visit to the road tab opens the guide, which is closed before any picking.
  Tooltip()->OnCloseOrConfirmButtonClicked();
  struct Case {
    const char* name;
    Codes selectedType;  // None: nothing selected
    bool replaced;
  } cases[] = {
      {"a road piece", Codes::Road, true}, {"a building", Codes::Building, false}, {"nothing", Codes::None, false}};
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own spot, x = 10, 20 and 30, so objects of different cases don't share a
    // place.
    x += 10;
    EditableObject* selected = nullptr;
    if (c.selectedType != Codes::None) {
      selected = Piece(kTownRoad, c.selectedType, {x, 0, 0});
      selected->CompleteFirstMove();
      editor->UpdateTargetProp(selected);
    }
    const std::int32_t steps = editor->EditorUndo().undoCnt();
    CellNamed("Plain")->Toggle()->SetIsOn(true);
    engine.Frames(2);
    EditableObject* made = editor->TargetObject();
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made, selected);
    EXPECT_EQ(made->PropData().BlueprintPath, kTownRoadPlain);
    EXPECT_EQ(made->PropIndex(), 5);
    // A replacement removes one piece and adds another, yet must count as a single undo step.
    EXPECT_EQ(editor->EditorUndo().undoCnt(), steps + 1);
    if (selected) {
      EXPECT_EQ(selected->CanDelete(), c.replaced);
      if (c.replaced) {
        // The new piece stands where the old one stood, here at x = 10.
        EXPECT_NEAR(made->transform()->position().x, x, 1e-4f);
      }
    }
    editor->Undo();
    if (selected) {
      // One undo must bring the replaced piece back, and must leave a building that was never
      // replaced in place.
      EXPECT_TRUE(selected->gameObject()->activeSelf());
    }
    editor->ClearTargetProp();
    // The toggle has to be off again, or switching it on in the next case would be no change and
    // would pick nothing.
    Panel()->SetAllItemButtonTogglesOff();
  }
}

}  // namespace
}  // namespace Plimora::Testing
