/*
 * Runs the handler on a real action button inside a live town, with a fixed clock and a floor
 * under the player. The tests cover the daily guide, the conditions that make the button usable,
 * and what a click does with and without a town editor. Taps go through the UI driver, so requests
 * must have drained and the button must be interactable before a click can land.
 */
#include "plimora/editing/TownEditActionUIButtonHandler.h"

#include <gtest/gtest.h>

#include "engine/assets/Blueprints.h"
#include "engine/core/WallClock.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/UIDriver.h"
#include "plimora/editing/MiboTownEditorTesting.h"
#include "plimora/ui/ActionUI.h"
#include "plimora/ui/ScreenUIBlueprints.h"

namespace Plimora {
namespace {

using Guide = UI::ActionUIButtonGuideHandler;

class TownEditActionUIButtonHandlerTest : public Testing::MiboTownEditorTest {
 protected:
  static constexpr const char* kGuideKey = "TOWN_EDIT_GUIDE_OPEN_INFO_V2";

  void SetUp() override {
    MiboTownEditorTest::SetUp();
    Floor();
    // The player may have fallen while the town loaded without a floor; it starts over the one here.
    Me()->playerController->MovePosition(Engine::Vector3(0, 0.5f, 0), Engine::Quaternion::identity(), false);
    // The day is pinned because the guide remembers it as text: the first test expects exactly
    // 2026-03-14 in the preferences.
    Engine::WallClock::TEST_SetLocal({2026, 3, 14, 10, 0}, std::chrono::hours(9));
    // Preferences can outlast a test, and a day left by an earlier one would hold the guide back
    // here.
    Engine::PlayerPrefs::DeleteKey(kGuideKey);
    // The overlay's action button as its template makes it, with the handler the town puts on it.
    UI::ScreenUIBlueprints::Register();
    // The button becomes a sibling of the decorate root, under the same parent.
    Engine::Transform* canvas = editor->EditUI()->ParentUI()->transform()->parent();
    Engine::GameObject* made =
        Engine::Instantiate(Engine::Blueprints::Get(UI::ActionUI::kButtonBlueprintPath), canvas, false);
    made->SetName("TownEdit");
    // Kept inactive while the handler is added and given its texts, so that by the time it is
    // enabled and started the guide has something to show.
    made->SetActive(false);
    handler = made->AddComponent<TownEditActionUIButtonHandler>();
    handler->guideInfoItems = {{"타운을 꾸며 보세요", 1, nullptr}};
    made->SetActive(true);
    button = handler->ActionButton()->Button();
    bubble = handler->ActionButton()->GuideHandler();
    ASSERT_NE(bubble, nullptr);
  }
  void TearDown() override {
    engine.FramesUntilInRealTime([] { return Engine::WebRequest::TEST_InFlight() == 0; });
    MiboTownEditorTest::TearDown();
  }
  // The network indicator lies over the overlay while a request is out.
  void SettleRequests() {
    // No request in flight is not enough: the button turns interactable only after an Update has
    // found the player grounded in the quarter view, hence the second wait.
    ASSERT_TRUE(engine.FramesUntilInRealTime([] { return Engine::WebRequest::TEST_InFlight() == 0; }));
    engine.Frames(2);
    ASSERT_TRUE(FramesUntilReply([this] { return button->interactable(); })) << "the player stands in the view";
  }
  // A background request can start between the wait and the tap; a swallowed tap is tapped again.
  bool Tap(Engine::Component* target) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      engine.FramesUntilInRealTime([] { return Engine::WebRequest::TEST_InFlight() == 0; });
      engine.Frames(2);
      if (Engine::UIDriver::Click(target->gameObject())) return true;
    }
    return false;
  }
  bool GuideShows() {
    // A false result means the bubble stayed transparent for all 120 frames, which is how the test
    // shows that a guide was withheld.
    return engine.FramesUntil([this] { return bubble->guideCanvas->alpha() > 0; }, 120);
  }

  TownEditActionUIButtonHandler* handler = nullptr;
  Engine::Button* button = nullptr;
  Guide* bubble = nullptr;
};

TEST_F(TownEditActionUIButtonHandlerTest, TheGuideShowsOnceADayAndF1AsksAgain) {
  ASSERT_TRUE(GuideShows()) << "the first frame shows the day's guide";
  EXPECT_EQ(bubble->_guideText->text(), "타운을 꾸며 보세요");
  EXPECT_EQ(Engine::PlayerPrefs::GetString(kGuideKey), "2026-03-14");
  const struct Case {
    const char* what;
    bool shownToday;
    bool shows;
  } cases[] = {{"F1 the same day", true, false}, {"F1 on a day without it", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The bubble is hidden first, or GuideShows would be satisfied by the guide already on screen.
    // In the first row the stored day still equals today, so F1 shows nothing; in the second the
    // key is deleted, so the same key press shows it again.
    bubble->HideGuide();
    engine.Frames(1);
    if (!c.shownToday) Engine::PlayerPrefs::DeleteKey(kGuideKey);
    Engine::InputDriver::TapKey(Engine::KeyCode::F1);
    EXPECT_EQ(GuideShows(), c.shows);
  }
}

TEST_F(TownEditActionUIButtonHandlerTest, TheButtonWorksOnlyInTheQuarterViewOnTheGround) {
  PlayerController* controller = Me()->playerController.get();
  ASSERT_NE(controller, nullptr);
  // The player walks, and so finds the floor, once its avatar has been made.
  ASSERT_TRUE(FramesUntilReply([&] { return !controller->IsJumping(); })) << "the player stands on the floor";
  using State = CameraController::CameraState;
  // Each unusable row breaks a single condition of CanStartEdit: two change the view with the
  // player dry, one keeps the quarter view and adds water.
  const struct Case {
    const char* what;
    State view;
    bool inWater;
    bool usable;
  } cases[] = {
      {"quarter view on the ground", State::Quarter, false, true},
      {"back view", State::Back, false, false},
      {"first person", State::FirstPerson, false, false},
      {"swimming", State::Quarter, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig()->ChangeCameraState(c.view);
    // Water just under the floor the player stands on.
    Engine::GameObject* pool = nullptr;
    if (c.inWater) {
      pool = Engine::GameObject::Create("Pool");
      pool->SetLayer(Engine::LayerMask::NameToLayer("Water"));
      // The box is 0.2 high and centred 0.5 below the player's position, so it spans from 0.6 to
      // 0.4 below it.
      pool->transform()->SetPosition(Me()->transform()->position() + Engine::Vector3(0, -0.5f, 0));
      pool->AddComponent<Engine::BoxCollider>()->SetSize({4, 0.2f, 4});
    }
    engine.Frames(2);
    EXPECT_EQ(controller->IsSwimming(), c.inWater);
    EXPECT_EQ(button->interactable(), c.usable);
    // Gone before the next check, so that water cannot be the reason for the disabled button when
    // the player is lifted below.
    if (pool) Engine::DestroyImmediate(pool);
  }
  Rig()->ChangeCameraState(State::Quarter);
  const Engine::Vector3 standing = Me()->transform()->position();
  Me()->transform()->SetPosition(standing + Engine::Vector3(0, 30, 0));  // off the ground
  ASSERT_TRUE(FramesUntilReply([&] { return controller->IsJumping(); }));
  EXPECT_FALSE(button->interactable());
  // The client root outlives the test: the next one finds the player on the floor again.
  Me()->transform()->SetPosition(standing);
  EXPECT_TRUE(FramesUntilReply([&] { return !controller->IsJumping(); }));
}

TEST_F(TownEditActionUIButtonHandlerTest, AClickOpensTheDecoratePanelAndStartsTheTownSession) {
  PlimoraDecorateEditUI* root = editor->EditUI()->ParentUI();
  // Closed first, so that finding the root active after the tap proves the click opened it.
  root->CloseUI();
  SettleRequests();
  ASSERT_TRUE(Tap(button));
  EXPECT_TRUE(root->gameObject()->activeSelf());
  EXPECT_TRUE(engine.FramesUntil([&] { return editor->IsEditing(); }));
  EXPECT_TRUE(editor->EditUI()->gameObject()->activeSelf()) << "the full session shows the town panel";
}

TEST_F(TownEditActionUIButtonHandlerTest, WithoutATownEditorAClickDoesNothing) {
  PlimoraDecorateEditUI* root = editor->EditUI()->ParentUI();
  root->CloseUI();
  // Destroyed immediately rather than at the end of the frame, so Instance() is already null on
  // the next line. CanStartEdit never looks at the editor, so the button stays usable and the tap
  // still lands; only the early return in OnButtonClicked keeps the root closed.
  Engine::DestroyImmediate(editor->gameObject());
  ASSERT_EQ(MiboTownEditor::Instance(), nullptr);
  SettleRequests();
  ASSERT_TRUE(Tap(button));
  engine.Frames(2);
  EXPECT_FALSE(root->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora
