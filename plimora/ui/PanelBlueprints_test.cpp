#include "plimora/ui/PanelBlueprints.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/UIDriver.h"
#include "engine/core/Screen.h"
#include "engine/json/Json.h"
#include "engine/net/WebRequest.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/avatar/AvatarAndPetDecorateEditUIPanel.h"
#include "plimora/avatar/AvatarManager.h"
#include "plimora/avatar/AvatarRecordCopies.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/education/MyClassMissionInfoUI.h"
#include "plimora/education/RERegistRoadEducationUI.h"
#include "plimora/education/RERoomListManagerUI.h"
#include "plimora/education/RESelectTownUI.h"
#include "plimora/games/LeaderboardUI.h"
#include "plimora/games/MCoinHistoryUI.h"
#include "plimora/games/MissionUI.h"
#include "plimora/media/WLWebViewUI.h"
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

// The app's UI manager and shipped bundle, with the dev backend on loopback for the panels that
// need a signed-in user.
class PanelBlueprintsTest : public Network::NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    Engine::Screen::SetResolution(1920, 1080);
    UIBlueprints::Register();
    PlimoraUIManager::Instance().Forget();
    defaultBundle = Testing::LoadDefaultBundle();
    ASSERT_NE(defaultBundle, nullptr);
    Engine::SceneManager::Register("Town", [](Engine::Scene) {});
    Engine::SceneManager::LoadScene("Town");
    engine.Frames(1);
  }
  void TearDown() override {
    defaultBundle->Unload(true);
    NetworkManagerTest::TearDown();
  }
  static PlimoraUIManager& ui() { return PlimoraUIManager::Instance(); }
  // Signed in, with the default outfit as the stored avatar, and the avatar fetched.
  void SignInWithStoredAvatar() {
    Engine::TestTempFolder::Write(served.path() / "avatar.json",
                                  Engine::Json::ToJson(AvatarManager::GetDefaultAvatarSet()));
    backend.ServeFiles("files/", served.path());
    backend.Script(
        "Avatar/GetAvatar",
        Network::Reply::Envelope(200, "ok", {{"userAvatarFilePath", backend.BaseUrl() + "files/avatar.json"}}));
    SignInAndSettle();
    EXPECT_TRUE(TickUntil([] { return AvatarManager::Instance()->IsInitialized(); }));
  }

  std::shared_ptr<Engine::AssetBundle> defaultBundle;
  Engine::TestTempFolder served;
};

template <class T>
PlimoraUIPanelBase* Open() {
  return PlimoraUIManager::Instance().RequestGetUI<T>(true);
}

TEST_F(PanelBlueprintsTest, EveryPanelTheAppRequestsComesFromTheShippedBundle) {
  const struct {
    const char* name;
    std::function<PlimoraUIPanelBase*()> open;
    bool needsUser = false;  // the panels that do are last: the user signs in before them
  } panels[] = {
      {"ScreenUIManager", &Open<ScreenUIManager>},
      {"MainMenu", &Open<MainMenu>},
      {"MinimapUI", &Open<MinimapUI>},
      {"LeaderboardUI", &Open<LeaderboardUI>},
      {"MissionUI", &Open<MissionUI>},
      {"MCoinHistoryUI", &Open<MCoinHistoryUI>},
      {"RERoomListManagerUI", &Open<RERoomListManagerUI>},
      {"RERegistRoadEducationUI", &Open<RERegistRoadEducationUI>},
      {"PushNotificationUI", &Open<PushNotificationUI>},
      {"MyClassMissionInfoUI", &Open<MyClassMissionInfoUI>},
      {"EventNoticeUI", [] { return PlimoraUIManager::Instance().RequestGetUI("EventNoticeUI", true); }},
      {"TemplateDetailView", &Open<TemplateDetailView>},
      {"WLWebViewUI", &Open<WLWebViewUI>},
      {"AvatarAndPetDecorateEditUIPanel", &Open<AvatarAndPetDecorateEditUIPanel>, true},
      // Opening it loads the meetings, which only a signed-in user may list.
      {"MiboTogetherUI", &Open<MiboTogetherUI>, true},
      // Opening it loads the teacher's own towns.
      {"RESelectTownUI", &Open<RESelectTownUI>, true},
  };
  // The coin history asks for its first page as it opens.
  backend.Script("MCoin/UseMCoinList", Network::Reply::Document({{"code", 200},
                                                                {"message", "ok"},
                                                                {"totalPageCount", 1},
                                                                {"result", nlohmann::ordered_json::array()}}));
  Engine::LogCapture log;
  bool signedIn = false;
  for (const auto& panel : panels) {
    SCOPED_TRACE(panel.name);
    if (panel.needsUser && !signedIn) {
      ASSERT_NO_FATAL_FAILURE(SignInWithStoredAvatar());
      signedIn = true;
    }
    PlimoraUIPanelBase* opened = panel.open();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->gameObject()->activeInHierarchy());
    EXPECT_EQ(opened->gameObject()->name().rfind(panel.name, 0), 0u) << opened->gameObject()->name();
  }
  EXPECT_TRUE(TickUntil([] { return Engine::WebRequest::TEST_InFlight() == 0; }));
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
