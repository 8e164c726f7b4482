#include "plimora/ui/PanelBlueprints.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/UIDriver.h"
#include "plimora/avatar/AvatarAndPetDecorateEditUIPanel.h"
#include "plimora/education/MyClassMissionInfoUI.h"
#include "plimora/education/RERoomListManagerUI.h"
#include "plimora/education/RESelectTownUI.h"
#include "plimora/games/LeaderboardUI.h"
#include "plimora/games/MCoinHistoryUI.h"
#include "plimora/games/MissionUI.h"
#include "plimora/social/NoticeUI.h"
#include "plimora/social/PushNotificationUI.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/MainMenu.h"
#include "plimora/ui/MinimapUI.h"
#include "plimora/ui/ScreenUIManager.h"
#include "plimora/ui/TemplateDetailView.h"
#include "plimora/ui/UITesting.h"
#include "plimora/world/MiboTogetherUI.h"

namespace Plimora::UI {
namespace {

class PanelBlueprintsTest : public Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    defaultBundle = Testing::LoadDefaultBundle();
    ASSERT_NE(defaultBundle, nullptr);
    Load("Town");
  }
  void TearDown() override { defaultBundle->Unload(true); }

  std::shared_ptr<Engine::AssetBundle> defaultBundle;
};

template <class T>
PlimoraUIPanelBase* Open() {
  return PlimoraUIManager::Instance().RequestGetUI<T>(true);
}

TEST_F(PanelBlueprintsTest, EveryPanelTheAppRequestsComesFromTheShippedBundle) {
  const struct {
    const char* name;
    std::function<PlimoraUIPanelBase*()> open;
  } panels[] = {
      {"ScreenUIManager", &Open<ScreenUIManager>},
      {"MainMenu", &Open<MainMenu>},
      {"MinimapUI", &Open<MinimapUI>},
      {"MiboTogetherUI", &Open<MiboTogetherUI>},
      {"LeaderboardUI", &Open<LeaderboardUI>},
      {"MissionUI", &Open<MissionUI>},
      {"MCoinHistoryUI", &Open<MCoinHistoryUI>},
      {"RERoomListManagerUI", &Open<RERoomListManagerUI>},
      {"RESelectTownUI", &Open<RESelectTownUI>},
      {"AvatarAndPetDecorateEditUIPanel", &Open<AvatarAndPetDecorateEditUIPanel>},
      {"PushNotificationUI", &Open<PushNotificationUI>},
      {"MyClassMissionInfoUI", &Open<MyClassMissionInfoUI>},
      {"EventNoticeUI", [] { return PlimoraUIManager::Instance().RequestGetUI("EventNoticeUI", true); }},
      {"TemplateDetailView", &Open<TemplateDetailView>},
  };
  Engine::LogCapture log;
  for (const auto& panel : panels) {
    SCOPED_TRACE(panel.name);
    PlimoraUIPanelBase* opened = panel.open();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->gameObject()->activeInHierarchy());
    EXPECT_EQ(opened->gameObject()->name().rfind(panel.name, 0), 0u) << opened->gameObject()->name();
  }
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 0);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

TEST_F(PanelBlueprintsTest, TheOverlaysMenuButtonShowsTheMenuWhoseButtonsAllAct) {
  auto* overlay = ui().RequestGetUI<ScreenUIManager>(true);
  ASSERT_NE(overlay, nullptr);
  engine.Frames(1);
  Engine::Transform* menuButton = overlay->transform()->Find("MenuButton");
  ASSERT_NE(menuButton, nullptr);
  ASSERT_TRUE(Engine::UIDriver::Click(menuButton->gameObject()));
  MainMenu* menu = ui().FindUI<MainMenu>();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->IsShowing());
  for (Engine::Button* button : menu->GetComponentsInChildren<Engine::Button>(true)) {
    SCOPED_TRACE(button->gameObject()->name());
    EXPECT_EQ(button->onClick.GetPersistentEventCount(), 1) << "every entry is bound on the template";
  }
  ASSERT_TRUE(Engine::UIDriver::Click(menu->transform()->Find("Buttons/CloseButton")->gameObject()));
  EXPECT_FALSE(menu->IsShowing());
}

}  // namespace
}  // namespace Plimora::UI
