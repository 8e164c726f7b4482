/*
 * Clicks an invisible target on a made-up lobby scene and watches the tap count and the popup.
 * SetUp builds the scene, Tap spaces the clicks by running frames, and PopupShown finds the popup
 * by its object's name. The counts need a build without NDEBUG, where OnPointerClick gets past its
 * early return.
 */
#include "plimora/lobby/ChangeServerUIShower.h"

#include <gtest/gtest.h>

#include "engine/store/PlayerPrefs.h"
#include "engine/store/TestTempFolder.h"
#include "engine/ui/UIDriver.h"
#include "plimora/backend/PlimoraChangeServerPopup.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UITesting.h"

namespace Plimora {
namespace {

class ChangeServerUIShowerTest : public UI::Testing::UISceneTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Engine::PlayerPrefs::Open(folder.path()).ok());
    Network::PlimoraChangeServerPopup::RegisterTemplate();
    UISceneTest::SetUp();
    Load("Lobby", [this] {
      Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "LobbyCanvas", 0);
      Engine::RectTransform* target = UI::UIBuild::Child("ChangeServer", canvas->transform(), {100, 100});
      // The clear fill is the graphic that takes the touch, though nothing is seen.
      UI::UIBuild::Fill(*target->gameObject(), Engine::Color::clear());
      shower = target->gameObject()->AddComponent<ChangeServerUIShower>();
    });
  }
  void TearDown() override { Engine::PlayerPrefs::Close(); }

  // Taps `count` times; a tap takes two frames of its own, so taps lie framesBetween + 2 frames apart.
  void Tap(int count, int framesBetween = 1) {
    for (int i = 0; i < count; ++i) {
      engine.Frames(framesBetween);
      ASSERT_TRUE(Engine::UIDriver::Click(shower->gameObject()));
    }
  }
  bool PopupShown() {
    for (const auto& popup : ui().ActivePopups())
      if (popup && popup->gameObject()->name() == ChangeServerUIShower::kPopupName) return true;
    return false;
  }

  Engine::TestTempFolder folder;
  ChangeServerUIShower* shower = nullptr;
};

TEST_F(ChangeServerUIShowerTest, ThirtyQuickTapsOpenThePopupOnce) {
  Tap(29, 7);  // 0.18 s apart: still one run
  EXPECT_FALSE(PopupShown());
  EXPECT_EQ(shower->ClickCount(), 29);
  // Default spacing, 1 + 2 frames. The handler clears the count before it opens the popup, hence 0
  // and not 30 below.
  Tap(1);
  EXPECT_TRUE(PopupShown());
  EXPECT_EQ(shower->ClickCount(), 0);
}

TEST_F(ChangeServerUIShowerTest, APauseStartsTheCountAgain) {
  Engine::LogCapture logs;
  Tap(20);
  engine.Frames(10);  // 0.2 s without a tap
  EXPECT_EQ(shower->ClickCount(), 0);
  EXPECT_TRUE(logs.Contains(Engine::LogType::Log, "Timeout : Reset click count"));
  // 20 + 29 would be 49, well past 30, so a popup still closed shows that the first twenty no
  // longer count.
  Tap(29);
  EXPECT_FALSE(PopupShown());
}

}  // namespace
}  // namespace Plimora
