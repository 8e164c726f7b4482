/*
 * Tests the base tutorial content against a real client, camera controller and scene objects. The
 * fixture builds one content whose touch blocker is its child and whose hide set holds a separate
 * object, and the tests read the effect of a call from the active flags of those objects. Showing
 * the panel just raises a counter, so the wait before it can be timed.
 */
#include "plimora/lobby/TutorialContent.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/core/Client.h"

namespace Plimora {
namespace {

// A content that counts its panel showings.
class PanelContent : public TutorialContent {
 public:
  int panels = 0;
  PanelContent() = default;
  PanelContent(const PanelContent& other) = default;
  void ShowPanel() override { ++panels; }
};

class TutorialContentTest : public Network::NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    // The client comes before the content, because the content takes its camera controller when it
    // wakes.
    client = Plimora::Client::Instance();
    Engine::GameObject* object = Engine::GameObject::Create("Content");
    blocker = Engine::GameObject::Create("TouchBlock", object->transform());
    covered = Engine::GameObject::Create("Covered");
    content = object->AddComponent<PanelContent>();
    content->_touchblockObj = blocker;
    content->_disappearObject.AddObject(covered);
  }

  Plimora::Client* client = nullptr;
  Engine::GameObject* blocker = nullptr;
  Engine::GameObject* covered = nullptr;
  PanelContent* content = nullptr;
};

TEST_F(TutorialContentTest, ItHidesItsSetWhileItRunsAndTheControlsOffRaiseTheTouchBlocker) {
  EXPECT_EQ(content->cameraController(), client->CameraController()) << "taken when it woke";
  content->StartContent();
  EXPECT_FALSE(covered->activeSelf());
  // Off comes first, then on, so the blocker is seen to rise and to go again.
  for (bool enabled : {false, true}) {
    SCOPED_TRACE(enabled);
    content->SetControllerEnable(enabled);
    EXPECT_EQ(client->CameraController()->enabled(), enabled);
    EXPECT_EQ(blocker->activeSelf(), !enabled);
  }
  content->EndContent();
  EXPECT_TRUE(covered->activeSelf());
}

TEST_F(TutorialContentTest, TheExplanationShowsInItsBubbleAndThePanelWaitsItsTime) {
  Engine::GameObject* bubble = Engine::GameObject::Create("Bubble");
  auto* text = Engine::GameObject::Create("Explain", bubble->transform())->AddComponent<Engine::Text>();
  // Hidden beforehand, so the active bubble below has to come from ShowExplain, which gets the
  // text and must reach its parent.
  bubble->SetActive(false);
  TutorialContent::ShowExplain(text, "점프해 보세요");
  EXPECT_TRUE(bubble->activeSelf());
  EXPECT_EQ(text->text(), "점프해 보세요");
  TutorialContent::HideExplain(text);
  EXPECT_FALSE(bubble->activeSelf());

  const double began = Engine::Time::time();
  content->StartCoroutine(content->ShowPanelRoutine(content->PANEL_WAIT_TIME));
  // The 200 frames are a cap that fails the test if the panel never shows; the time check below
  // measures the wait itself.
  ASSERT_TRUE(engine.FramesUntil([&] { return content->panels > 0; }, 200));
  EXPECT_NEAR(Engine::Time::time() - began, content->PANEL_WAIT_TIME, 0.05);
}

}  // namespace
}  // namespace Plimora
