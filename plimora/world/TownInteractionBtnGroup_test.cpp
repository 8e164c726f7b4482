/*
 * Drives a TownInteractionBtnGroup built by hand through the events and calls that decide which of
 * its buttons show. The session mode, the family number, the store state and the camera state are
 * set on shared managers and the player rig, then an event or an interaction makes the row react,
 * and the tests read the active flags. Because those managers are shared, the fixture puts the
 * mode and the family back after each test. The later tests follow a press further, into the
 * editor, the plot's settings or a popup.
 */
#include "plimora/world/TownInteractionBtnGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "plimora/avatar/PlayerRigTesting.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/editing/GroundScreensTesting.h"
#include "plimora/editing/GroundSettingUI.h"
#include "plimora/ui/PopupUI.h"
#include "plimora/ui/UIBlueprints.h"
#include "engine/core/Log.h"
#include "plimora/floorplan/DwellprintManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/social/MemberManager.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/world/GroundInteraction.h"

namespace Plimora {
namespace {

// Builds rows, guides and plots without any template: each helper creates the objects and fills
// the fields that a template would otherwise set.
class TownInteractionBtnGroupTest : public Testing::PlayerRigTest {
 protected:
  void TearDown() override {
    // Mode and family sit in managers reached through Instance, so a guest mode or a family number
    // left behind could decide the next test's result.
    SessionManager::Instance()->SetMode(SessionManager::SessionMode::Single);
    MemberManager::Instance()->familySeqNo = MemberManager::kNoFamily;
    PlayerRigTest::TearDown();
  }
  static InteractionBtn* MakeBtn(const char* name, Engine::Transform* row) {
    Engine::GameObject* object = Engine::GameObject::Create(name, row);
    auto* button = object->AddComponent<Engine::Button>();
    auto* btn = object->AddComponent<InteractionBtn>();
    btn->_btn = button;
    // Buttons start hidden, so one that shows later was shown by the row.
    object->SetActive(false);
    return btn;
  }
  TownInteractionBtnGroup* MakeRow() {
    Engine::GameObject* root = Engine::GameObject::Create("TownRow");
    // The root stays inactive until the buttons and the guide are wired, so the row does not come
    // alive with empty fields. Activating it and running one frame then lets it start.
    root->SetActive(false);
    auto* row = root->AddComponent<TownInteractionBtnGroup>();
    row->_townEditBtn = MakeBtn("TownEditBtn", root->transform());
    row->_interestBtn = MakeBtn("InterestBtn", root->transform());
    row->_groundTwinBtn = Engine::GameObject::Create("GroundTwinBtn", root->transform());
    row->_groundTwinBtn->SetActive(false);
    row->_groundTwinGuide = MakeGuide(root->transform());
    root->SetActive(true);
    engine.Frames(1);  // it starts
    return row;
  }
  static NewGuideUI* MakeGuide(Engine::Transform* row) {
    Engine::GameObject* bubble = Engine::GameObject::Create("GroundTwinGuide", row);
    bubble->AddComponent<Engine::CanvasGroup>();
    auto* guide = bubble->AddComponent<NewGuideUI>();
    guide->_guideKey = "GROUND_TWIN";
    guide->normalGuide = Engine::GameObject::Create("Normal", bubble->transform());
    guide->detailGuide = Engine::GameObject::Create("Detail", bubble->transform());
    guide->Hide();
    return guide;
  }
  static MiboGround* Plot(const char* name, bool family, const std::string& groundName = "") {
    auto* ground = Engine::GameObject::Create(name)->AddComponent<MiboGround>();
    ground->_isFamilyGround = family;
    ground->SetGroundName(groundName);
    return ground;
  }
  // Reads the button's own flag, not its parents': a button can count as shown while the row
  // around it is inactive.
  static bool Shown(const InteractionBtn* btn) { return btn->gameObject()->activeSelf(); }
};

TEST_F(TownInteractionBtnGroupTest, TheTownEditButtonShowsOnlyAloneInTheOwnTownAndOutsideAStore) {
  TownInteractionBtnGroup* row = MakeRow();
  EXPECT_TRUE(Shown(row->TownEditBtn())) << "no session runs";
  // Hidden by hand before the event, so the next check proves that moving to town does not bring
  // the button back for a guest. The button then stays hidden until the last event, which has to
  // show it itself.
  row->HideTownEditBtn();
  SessionManager::Instance()->SetMode(SessionManager::SessionMode::Guest);
  SceneChangeManager::Instance()->OnMoveToTownEvent.Invoke();
  EXPECT_FALSE(Shown(row->TownEditBtn())) << "visiting another user's town";
  SessionManager::Instance()->SetMode(SessionManager::SessionMode::Single);
  player->OnEnterStore();
  SceneChangeManager::Instance()->OnMoveToTownEvent.Invoke();
  EXPECT_FALSE(Shown(row->TownEditBtn())) << "inside a store";
  player->OnExitStore();
  SceneChangeManager::Instance()->OnMoveToTownEvent.Invoke();
  EXPECT_TRUE(Shown(row->TownEditBtn()));

  row->ShowInterestBtn();
  EXPECT_TRUE(Shown(row->_interestBtn.get()));
  row->HideInterestBtn();
  EXPECT_FALSE(Shown(row->_interestBtn.get()));
}

TEST_F(TownInteractionBtnGroupTest, TheTownEditButtonFollowsTheSessionAndGoesWithTheRowWhileEditing) {
  TownInteractionBtnGroup* row = MakeRow();
  SessionManager* sessions = SessionManager::Instance();
  ASSERT_TRUE(Shown(row->TownEditBtn()));
  // The mode is left alone here, so the event by itself has to hide the button.
  sessions->OnSessionInitialized.Invoke();
  EXPECT_FALSE(Shown(row->TownEditBtn())) << "a shared session started";
  const struct {
    const char* label;
    SessionManager::SessionMode mode;
    bool inStore;
    bool shown;
  } cases[] = {{"shut down as a guest", SessionManager::SessionMode::Guest, false, false},
               {"shut down inside a store", SessionManager::SessionMode::Single, true, false},
               {"shut down alone outside", SessionManager::SessionMode::Single, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case starts from a hidden button. In the last one it can therefore be visible only
    // because the shutdown event showed it, not because an earlier case left it so.
    row->HideTownEditBtn();
    sessions->SetMode(c.mode);
    if (c.inStore) player->OnEnterStore();
    sessions->OnSessionShutDown.Invoke();
    EXPECT_EQ(Shown(row->TownEditBtn()), c.shown);
    // Leaving the store again keeps the third case, which expects the player outside, from
    // inheriting the second one's state.
    if (c.inStore) player->OnExitStore();
  }
}

TEST_F(TownInteractionBtnGroupTest, TheTownEditButtonOpensTheDecoratePanelAndStartsTheEditorWhichHidesTheRow) {
  auto* editor = Engine::GameObject::Create("MiboTownEditor")->AddComponent<MiboTownEditor>();
  engine.Frames(1);
  TownInteractionBtnGroup* row = MakeRow();
  client->SetIsFinishIntro(true);
  // The button can be pressed only in the quarter view, so the camera is set and given a frame
  // before the click.
  rig->ChangeCameraState(CameraController::CameraState::Quarter);
  engine.Frames(1);
  ASSERT_TRUE(row->TownEditBtn()->Btn()->interactable());
  row->TownEditBtn()->Btn()->onClick.Invoke();
  // Editing need not begin in the frame of the click, so the test waits up to ten frames for it.
  ASSERT_TRUE(engine.FramesUntil([&] { return editor->IsEditing(); }, 10));
  EXPECT_FALSE(row->gameObject()->activeSelf()) << "the row makes way for the editor";
  Engine::DestroyImmediate(editor->gameObject());
}

TEST_F(TownInteractionBtnGroupTest, TheTownEditButtonIsPressableOnlyInTheQuarterViewOnFoot) {
  TownInteractionBtnGroup* row = MakeRow();
  client->SetIsFinishIntro(true);
  // The quarter view comes twice: the last case shows that the button recovers after the views
  // that block it, not just that it starts out pressable.
  const struct {
    const char* label;
    CameraController::CameraState camera;
    bool pressable;
  } cases[] = {{"quarter", CameraController::CameraState::Quarter, true},
               {"first person", CameraController::CameraState::FirstPerson, false},
               {"back", CameraController::CameraState::Back, false},
               {"quarter again", CameraController::CameraState::Quarter, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    rig->ChangeCameraState(c.camera);
    engine.Frames(1);
    EXPECT_EQ(row->TownEditBtn()->Btn()->interactable(), c.pressable);
  }
}

// Goes through GroundInteraction rather than calling the row, so entering and leaving the plot are
// covered as well. In the last case the family number is "12" and the plot is not a family plot:
// the button shows, with the detail guide on and the normal one off. With the same number at a
// family plot the button stays hidden.
TEST_F(TownInteractionBtnGroupTest, TheGroundTwinButtonShowsAtAPlotAloneAndAtTheFamilyPlotOnlyToTheHost) {
  const struct {
    const char* label;
    SessionManager::SessionMode mode;
    bool hasFamily;
    bool familyPlot;
    bool shown;
    bool detailGuide;  // the hint to make the family home
  } cases[] = {{"visiting", SessionManager::SessionMode::Guest, false, false, false, false},
               {"no family", SessionManager::SessionMode::Single, false, false, true, false},
               {"a member at the family plot", SessionManager::SessionMode::Single, true, true, false, false},
               {"a family without a family plot", SessionManager::SessionMode::Single, true, false, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    TownInteractionBtnGroup* row = MakeRow();
    SessionManager::Instance()->SetMode(c.mode);
    MemberManager::Instance()->familySeqNo = c.hasFamily ? "12" : MemberManager::kNoFamily;
    MiboGround* plot = Plot("Plot", c.familyPlot);
    auto* spot = plot->gameObject()->AddComponent<GroundInteraction>();
    spot->_owner = plot;
    spot->OnStartInteraction();
    EXPECT_EQ(row->_groundTwinBtn->activeSelf(), c.shown);
    if (c.shown) {
      EXPECT_EQ(row->_groundTwinGuide->detailGuide->activeSelf(), c.detailGuide);
      EXPECT_EQ(row->_groundTwinGuide->normalGuide->activeSelf(), !c.detailGuide);
    }
    // Leaving has to hide the button and forget the plot in the hidden cases too, so these checks
    // stand outside the condition.
    spot->OnFinshInteraction();
    EXPECT_FALSE(row->_groundTwinBtn->activeSelf());
    EXPECT_EQ(row->TargetGround(), nullptr);
    // Destroyed at once, so that the next case's row and plot are the only ones alive when its
    // interaction starts.
    Engine::DestroyImmediate(row->gameObject());
    Engine::DestroyImmediate(plot->gameObject());
    Engine::PlayerPrefs::DeleteAll();  // each case sees its guide for the first time today
  }
}

TEST_F(TownInteractionBtnGroupTest, APlotWithoutANameOpensItsSettingsFirstAndClosingThemStartsTheFlow) {
  ASSERT_NO_FATAL_FAILURE(Testing::ServeGroundScreens(folder.path()));
  // Closing the settings of an unnamed plot raises a warning through PopupUI, so a popup has to
  // exist before the flow begins.
  Engine::GameObject* popupCanvas = Engine::GameObject::Create("PopupCanvas");
  popupCanvas->AddComponent<Engine::RectTransform>();
  popupCanvas->AddComponent<Engine::Canvas>()->SetSortingOrder(20);
  UI::UIBlueprints::BuildPopupUI(*Engine::GameObject::Create("PopupUI", popupCanvas->transform()));
  TownInteractionBtnGroup* row = MakeRow();
  MiboGround* plot = Plot("Plot", false);
  engine.Frames(1);  // the plot starts and makes its name tag
  row->ShowGroundTwinBtn(plot, nullptr);
  // Capturing starts before the click: the canvas error must be absent while the settings are open
  // and present after they close, which is how the test sees when the flow starts.
  Engine::LogCapture log;
  row->OnClickGroundTwinInteractionBtn();
  GroundSettingUI* settings = GroundSettingUI::Instance();
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->gameObject()->activeSelf());
  EXPECT_EQ(settings->TargetGround(), plot);
  EXPECT_FALSE(log.Contains(Engine::LogType::Error, "dwellprintui_horizon_canvas")) << "no flow yet";
  // Closed without a name: the warning's confirmation closes the settings.
  settings->OnClickCloseBtn();
  ASSERT_TRUE(UI::PopupUI::Instance()->GetState());
  UI::PopupUI::Instance()->_confirmBtn->onClick.Invoke();
  EXPECT_FALSE(settings->gameObject()->activeSelf());
  // This fixture ships no home bundle: the flow's canvas is asked for, and its own tests start it.
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "dwellprintui_horizon_canvas"));
}

TEST_F(TownInteractionBtnGroupTest, AFamilyMemberWhoIsNotTheHostIsToldTheFamilyHomeIsTheHosts) {
  TownInteractionBtnGroup* row = MakeRow();
  MemberManager::Instance()->familySeqNo = "12";
  MiboGround* plot = Plot("FamilyPlot", true, "우리 가족");
  row->ShowGroundTwinBtn(plot, nullptr);
  ASSERT_FALSE(row->_groundTwinBtn->activeSelf());
  // Called directly because the button is hidden from a member, so this checks the refusal behind
  // the button as well.
  row->ShowGroundTwinUI();
  engine.Frames(1);
  const auto popups = LiveObjectsOfType<UI::PlimoraUICommonPopup>();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->content->text(), "가족 구성원은\n가족 홈을 만들 수 없습니다.");
  ASSERT_NE(popups[0]->notificationManager, nullptr);
  EXPECT_TRUE(popups[0]->notificationManager->isOn()) << "the member is told, not just handed a hidden popup";
  // The manager of the flow was never created, so the refusal came before any of it started.
  EXPECT_TRUE(DwellprintManager::IsNull());
}

}  // namespace
}  // namespace Plimora
