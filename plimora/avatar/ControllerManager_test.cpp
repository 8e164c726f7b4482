/*
 * Drives the controller-layout panel through simulated clicks and checks what gets stored and how
 * the surrounding buttons move. The set-up builds the rows and the hub that react to a layout,
 * opens the settings and notes the refresh count; the tests then prepare a stored layout, open the
 * panel, click inside it and compare. The click paths follow the object names of the template, so
 * a rename there makes them miss.
 */
#include "plimora/avatar/ControllerManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITestScene.h"
#include "plimora/campus/ZurIduzBotBtn.h"
#include "plimora/campus/ZurIduzInteractionBtnGroup.h"
#include "plimora/campus/ZurIduz_tp.h"
#include "plimora/core/Setting.h"
#include "plimora/ui/HomeInteractionBtnGroup.h"
#include "plimora/ui/ScreenUITesting.h"
#include "plimora/world/TownInteractionBtnGroup.h"

namespace Plimora {
namespace {

// The overlay of a town with a home button row beside it, and the settings panel shown.
class ControllerManagerTest : public UI::Testing::ScreenUITest {
 protected:
  void SetUp() override {
    ScreenUITest::SetUp();
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "HomeCanvas", 2);
    Engine::GameObject* row = Engine::GameObject::Create("HomeBtnGroup", canvas->transform());
    homeRow = UI::HomeInteractionBtnGroup::BuildTemplate(*row, false);
    Engine::GameObject* town = Engine::GameObject::Create("TownBtnGroup", canvas->transform());
    townRow = town->AddComponent<TownInteractionBtnGroup>();
    townRow->_interactionBtnRoot = town->AddComponent<Engine::HorizontalLayoutGroup>();
    // The campus hub on a floor, with its park-bot button.
    Engine::GameObject* bot = Engine::GameObject::Create("ParkBotBtn");
    ZurIduzBotBtn::BuildTemplate(*bot);
    hub = Engine::GameObject::Create("ZurIduz_tp")->AddComponent<ZurIduz_tp>();
    hub->parkBotBtn = bot->GetComponent<ZurIduzBotBtn>();
    hub->UpdateCurrentFloor(ParkArea::F2);
    Engine::GameObject* campusRow = Engine::GameObject::Create("ZurIduzInteractionBtnGroup");
    // The row stays inactive until its exit button is in place, so code that runs on activation
    // finds the field set.
    campusRow->SetActive(false);
    campus = campusRow->AddComponent<ZurIduzInteractionBtnGroup>();
    campus->exitButton = Engine::GameObject::Create("ExitButton", campusRow->transform());
    campus->exitButton->AddComponent<Engine::RectTransform>();
    campusRow->SetActive(true);
    Setting::Instance()->ShowSetting();
    engine.Frames(1);
    // Taken after a frame with the settings open, so refreshes caused by the set-up don't count;
    // the tests compare against this baseline.
    refreshesBefore = fixedPanel->refreshes;
  }

  // Through the settings' change-controller button, as the user opens it.
  ControllerManager* Open() {
    // EXPECT instead of ASSERT, because a fatal assertion returns void and this method returns a
    // pointer; callers assert that the result isn't null.
    EXPECT_TRUE(Engine::UIDriver::Click("SettingUI(Clone)/Setting/Main/ControllerButton"));
    const auto panels = LiveObjectsOfType<ControllerManager>();
    EXPECT_EQ(panels.size(), 1u);
    return panels.size() == 1 ? panels.front() : nullptr;
  }
  static bool Click(const std::string& inBox) { return Engine::UIDriver::Click("ControllerUI(Clone)/Box/" + inBox); }
  // Index of the one toggle on; -1 for none, -2 for more than one.
  static int ShownLayout(const ControllerManager& panel) {
    int shown = -1;
    for (std::size_t i = 0; i < panel.toggles.size(); ++i) {
      if (!panel.toggles[i]->isOn()) continue;
      // With toggles 1 and 3 on, the value goes from -1 to 1 to -2; a further one leaves it at -2.
      shown = shown == -1 ? static_cast<int>(i) : -2;
    }
    return shown;
  }
  static std::optional<int> Stored() {
    // A missing key gives nullopt, which keeps "nothing stored" distinct from a stored 0.
    if (!Engine::PlayerPrefs::HasKey(ControllerManager::kControllerTypeKey)) return std::nullopt;
    return ControllerManager::GetControllerType();
  }
  bool Closed() {
    engine.Frames(1);
    return LiveObjectsOfType<ControllerManager>().empty();
  }
  // The home and the town row's right padding, when the two agree.
  int RightPadding() const {
    const int home = homeRow->_interactionBtnRoot->padding().right;
    // A disagreement becomes -1, so one comparison with the expected padding checks both rows.
    return townRow->_interactionBtnRoot->padding().right == home ? home : -1;
  }
  Engine::Vector2 BotButtonPosition() const {
    return hub->ParkBotBtn()->_btnObj->GetComponent<Engine::RectTransform>()->anchoredPosition();
  }

  UI::HomeInteractionBtnGroup* homeRow = nullptr;
  TownInteractionBtnGroup* townRow = nullptr;
  ZurIduz_tp* hub = nullptr;
  ZurIduzInteractionBtnGroup* campus = nullptr;
  int refreshesBefore = 0;
};

// No stored value and a negative one both open on the first layout, while 9, past the last toggle,
// ticks none. No case opens on index 1, so the click on Type2 is a real change each time.
TEST_F(ControllerManagerTest, OpensFromTheSettingsShowingTheStoredLayoutAndCancelOrBackStoreNothing) {
  const struct {
    std::optional<int> stored;
    int shown;
    const char* closeWith;
  } cases[] = {{std::nullopt, 0, "CancelButton"}, {2, 2, "BackButton"}, {3, 3, "CancelButton"},
               {-4, 0, "BackButton"},           {9, -1, "CancelButton"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "(none)");
    // Clears what the previous round left, so the case without a stored value really starts
    // without a key.
    Engine::PlayerPrefs::DeleteKey(ControllerManager::kControllerTypeKey);
    if (c.stored) SetLayout(*c.stored);
    ControllerManager* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ShownLayout(*panel), c.shown);

    ASSERT_TRUE(Click("Type2"));  // a switch the user then abandons
    ASSERT_TRUE(Click(c.closeWith));
    EXPECT_TRUE(Closed());
    // Compares optionals: for the first case the key must still be missing, not just read as a
    // default.
    EXPECT_EQ(Stored(), c.stored);
    EXPECT_EQ(fixedPanel->refreshes, refreshesBefore) << "nothing is laid out again";
  }
}

// Object names count from 1 and stored layouts from 0, so Type4 is stored as 3 and Type3 as 2.
// Each confirm adds exactly one refresh to the baseline.
TEST_F(ControllerManagerTest, ConfirmStoresTheSwitchedLayoutAndLaysTheOverlayOutAgain) {
  SetLayout(1);
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(Click("Type4"));
  ASSERT_TRUE(Click("ConfirmButton"));
  EXPECT_TRUE(Closed());
  EXPECT_EQ(Stored(), 3);
  EXPECT_EQ(RightPadding(), UI::HomeInteractionBtnGroup::kRightPaddingLayout3);
  EXPECT_EQ(fixedPanel->refreshes, refreshesBefore + 1);
  EXPECT_EQ(BotButtonPosition(), Engine::Vector2(-166, 326)) << "the campus's park-bot button follows";
  EXPECT_EQ(campus->exitButton->GetComponent<Engine::RectTransform>()->anchoredPosition(), Engine::Vector2(-170, 450))
      << "and the campus row's exit button";

  // Back to a layout of its own side; the row follows again.
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(Click("Type3"));
  ASSERT_TRUE(Click("ConfirmButton"));
  EXPECT_TRUE(Closed());
  EXPECT_EQ(Stored(), 2);
  EXPECT_EQ(RightPadding(), UI::HomeInteractionBtnGroup::kRightPadding);
  EXPECT_EQ(fixedPanel->refreshes, refreshesBefore + 2);
  // Differs from the position under layout 3, which proves the button moves on a second change
  // too.
  EXPECT_EQ(BotButtonPosition(), Engine::Vector2(-389, 355));
}

// The layout shown at opening is the choice until another is switched on, whatever the template
// presets; only a stored layout that shows none falls back to the preset.
TEST_F(ControllerManagerTest, ConfirmWithoutASwitchKeepsTheLayoutShown) {
  const struct {
    int stored;
    bool presetNone;
    int expected;
  } cases[] = {{2, false, 2}, {3, false, 3}, {-1, false, 0}, {9, false, 0}, {9, true, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + (c.presetNone ? " no preset" : " template preset"));
    SetLayout(c.stored);
    ControllerManager* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Cleared after opening and before confirming, so neither a shown toggle nor the preset is
    // left: the 9 is replaced by -1, where the preset would have given 0.
    if (c.presetNone) panel->selectedToggle = nullptr;
    ASSERT_TRUE(Click("ConfirmButton"));
    EXPECT_TRUE(Closed());
    EXPECT_EQ(Stored(), c.expected);
  }
}

}  // namespace
}  // namespace Plimora
