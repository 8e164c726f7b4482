/*
 * Tests the totals panel against a scripted backend, using a panel built by hand on a scene canvas
 * and an information board that opens it. The first test sends a failed fetch and then a
 * successful one through the board, the second time by way of the strip's button. The second test
 * calls the panel's own handlers and watches the toggle and its bubble. Both rely on SetUp having
 * wired the labels, close button and toggle that the panel reads.
 */
#include "plimora/world/StepDonationUIPanel.h"

#include <gtest/gtest.h>

#include "engine/net/WebRequest.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDriver.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/ESGIndoorUI.h"
#include "plimora/world/MiboTownTesting.h"
#include "plimora/world/StepDonationInteraction.h"

namespace Plimora {
namespace {

using Testing::Reply;

// The floor's panel on a scene canvas, with the information board that opens it.
class StepDonationUIPanelTest : public Testing::MiboTownTest {
 protected:
  void SetUp() override {
    MiboTownTest::SetUp();
    defaultBundle = UI::Testing::LoadDefaultBundle();
    ASSERT_NE(defaultBundle, nullptr);
    ASSERT_NO_FATAL_FAILURE(SignIn());
    // The indoor and board pointers are set inside these callbacks, so they can be used only once
    // Load has run them.
    Load("MiboTown", [this] {
      SceneCanvas("IndoorCanvas", 3, [this](Engine::Transform* canvas) {
        indoor = PanelUnder<ESGIndoorUI>(canvas, "ESGIndoorUI", false);
        Engine::GameObject* root = UI::UIBuild::Child("StepDonationUI", indoor->transform(), {1200, 800})->gameObject();
        UI::UIBuild::Fill(*root, Engine::Color::white());
        auto* panel = root->AddComponent<StepDonationUIPanel>();
        panel->cumulativeStepText = UI::UIBuild::MakeLabel("Steps", root->transform(), "", {400, 80}, 36);
        panel->protectedTreeText = UI::UIBuild::MakeLabel("Trees", root->transform(), "", {400, 80}, 36);
        panel->closedButton = UI::UIBuild::MakeButton("Close", root->transform(), "X", {80, 80}, {550, 350});
        Engine::RectTransform* info = UI::UIBuild::Child("EventInfo", root->transform(), {80, 80}, {-550, 350});
        UI::UIBuild::Fill(*info->gameObject(), Engine::Color::white());
        panel->eventInfoToggle = info->gameObject()->AddComponent<Engine::Toggle>();
        Engine::RectTransform* bubble = UI::UIBuild::Child("Bubble", root->transform(), {300, 120}, {-300, 250});
        panel->eventInfoToggle->SetGraphic(UI::UIBuild::Fill(*bubble->gameObject(), Engine::Color::white()));
        indoor->stepDonationUI = panel;
        // The parent is activated last, when the panel's references and stepDonationUI are in
        // place, so code that runs on activation finds them set.
        indoor->gameObject()->SetActive(true);
      });
      board = Engine::GameObject::Create("InfoBoard")->AddComponent<StepDonationInteraction>();
    });
  }
  void TearDown() override {
    // Lets open requests finish while the backend can still answer them; stopping it comes after.
    EXPECT_TRUE(FramesUntilReply([] { return Engine::WebRequest::TEST_InFlight() == 0; }));
    backend.Stop();
    // Null when SetUp ended at the bundle assertion.
    if (defaultBundle) defaultBundle->Unload(true);
    MiboTownTest::TearDown();
  }
  StepDonationUIPanel* Panel() const { return indoor->stepDonationUI.get(); }
  // Reads the bubble's own active flag, which still tells on from off when the panel around it is
  // inactive.
  bool Bubble() const { return Panel()->eventInfoToggle->graphic()->gameObject()->activeSelf(); }

  std::shared_ptr<Engine::AssetBundle> defaultBundle;
  ESGIndoorUI* indoor = nullptr;
  StepDonationInteraction* board = nullptr;
};

TEST_F(StepDonationUIPanelTest, OpensWithTheTotalsOnlyOnceTheyHaveArrived) {
  EXPECT_FALSE(Panel()->gameObject()->activeSelf()) << "hidden until asked";
  // The reply is scripted before the click, since the click starts the request. With this envelope
  // the fetch yields no totals, and the task returns before it activates the panel.
  backend.Script("Devuru/TotalSteps", Reply::Envelope(500, "down"));
  board->OnClickButton();
  ASSERT_TRUE(FramesUntilReply([] { return Engine::WebRequest::TEST_InFlight() == 0; }));
  // The extra frames give the waiting task time to resume after the request ends, so a panel that
  // opened wrongly would be caught.
  engine.Frames(2);
  EXPECT_FALSE(Panel()->gameObject()->activeSelf()) << "a failed fetch opens nothing";

  // The half step shows that decimals reach the text. The two tree values differ so that the
  // expected "17" proves the panel reads treeCount and not 17.25.
  backend.Script("Devuru/TotalSteps", Reply::Envelope(200, "ok", {{"totalSteps", 12345678.5}, {"treeCount", 17},
                                                                  {"treeCountDouble", 17.25}}));
  // Starting the interaction is what puts the "Watch" item on the strip; the lookup below needs it
  // there.
  board->OnStartInteraction();
  auto* overlay = UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(true);
  ASSERT_NE(overlay, nullptr);
  UI::ActionUI* strip = overlay->GetOrAddDynamicUIPanel<UI::ActionUI>(UI::ActionUI::kBlueprintPath);
  ASSERT_NE(strip->Item("Watch"), nullptr);
  // Pressing the strip's button runs the board's stored action, which calls OnClickButton and so
  // Show.
  strip->Item("Watch")->button->onClick.Invoke();
  ASSERT_TRUE(FramesUntilReply([&] { return Panel()->gameObject()->activeSelf(); }));
  EXPECT_EQ(Panel()->cumulativeStepText->text(), "12345678.5");
  EXPECT_EQ(Panel()->protectedTreeText->text(), "17");
  EXPECT_EQ(backend.LastRequest("Devuru/TotalSteps")->form.size(), 0u) << "the totals request has no fields";
  board->OnFinshInteraction();
  EXPECT_FALSE(strip->Item("Watch")->gameObject()->activeSelf());
}

TEST_F(StepDonationUIPanelTest, AnyTapOnThePanelOrClosingItTurnsTheBubbleOff) {
  // Activated directly, because this test needs no totals.
  Panel()->gameObject()->SetActive(true);
  Panel()->eventInfoToggle->SetIsOn(true);
  EXPECT_TRUE(Bubble());
  Engine::PointerEventData tap;
  Panel()->OnPointerClick(tap);
  EXPECT_FALSE(Bubble());
  EXPECT_FALSE(Panel()->eventInfoToggle->isOn());

  // The tap has cleared the toggle, so it is turned on again to give closing something to clear.
  Panel()->eventInfoToggle->SetIsOn(true);
  // The close listener deactivates the object, and OnDisable then turns the toggle and its bubble
  // off.
  Panel()->closedButton->onClick.Invoke();
  EXPECT_FALSE(Panel()->gameObject()->activeSelf());
  EXPECT_FALSE(Panel()->eventInfoToggle->isOn()) << "closing turns the bubble off too";
  EXPECT_FALSE(Bubble());
}

}  // namespace
}  // namespace Plimora
