#include "plimora/ui/MainMenu.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "apps/devbackend/DevBackend.h"
#include "apps/devbackend/Reply.h"
#include "engine/store/DataFolder.h"
#include "plimora/core/AppSettings.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/TestTempFolder.h"
#include "engine/ui/UIDriver.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/games/LeaderboardUI.h"
#include "plimora/games/MissionUI.h"
#include "plimora/lobby/MiboLobbyManager.h"
#include "plimora/social/MemberManager.h"
#include "plimora/ui/MinimapTesting.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/world/MiboTogetherUI.h"

namespace Plimora::UI {
namespace {

class MainMenuTest : public Testing::MinimapTest {
 protected:
  void SetUp() override {
    MinimapTest::SetUp();
    SceneCanvas("MenuCanvas", 4, [this](Engine::Transform* canvas) {
      menu = PanelUnder<MainMenu>(canvas, "MainMenu");
      UIBuild::Stretch(*menu->gameObject());
      menu->_menuButtons = UIBuild::StretchChild("Buttons", menu->transform())->gameObject();
      menu->_menuButtons->SetActive(false);
      int row = 0;
      auto add = [&](const char* name, void (MainMenu::*handler)()) {
        Engine::Button* button = UIBuild::MakeButton(name, menu->_menuButtons->transform(), name, {300, 60},
                                                     {-700, 500 - 70.0f * row++});
        button->onClick.AddListener([target = menu, handler] { (target->*handler)(); });
        return button;
      };
      add("Lobby", &MainMenu::OnClickLobby);
      add("BestTown", &MainMenu::OnClickBestTown);
      add("Ranking", &MainMenu::OnClickLeaderBoard);
      add("Together", &MainMenu::OnClickMiboTogether);
      add("Mission", &MainMenu::OnClickMission);
      add("Quit", &MainMenu::OnClickQuitBtn);
      menu->_minimapBtn = add("Minimap", &MainMenu::OnClickMinimap);
      menu->_calendarBtn = add("Calendar", &MainMenu::OnClickCalendarBtn);
      menu->_disableInDownload = {add("Avatar", &MainMenu::OnClickDecorateAvatar)};
      menu->_disableInLobby = {menu->_calendarBtn};
      ranking = PanelUnder<LeaderboardUI>(canvas, "LeaderboardUI", false);
      together = PanelUnder<MiboTogetherUI>(canvas, "MiboTogetherUI", false);
      missions = PanelUnder<MissionUI>(canvas, "MissionUI", false);
    });
    menu->ShowMenu();
    engine.Frames(1);
  }

  static std::string Path(const std::string& button) { return "MenuCanvas/MainMenu/Buttons/" + button; }
  static PlimoraUICommonPopup* LastPopup() {
    auto& popups = PlimoraUIManager::Instance().ActivePopups();
    return popups.empty() ? nullptr : dynamic_cast<PlimoraUICommonPopup*>(popups.back().get());
  }

  MainMenu* menu = nullptr;
  LeaderboardUI* ranking = nullptr;
  MiboTogetherUI* together = nullptr;
  MissionUI* missions = nullptr;
};

TEST_F(MainMenuTest, EachButtonReachesItsFeatureAfterItsConfirmation) {
  for (const char* scene : {"Through", "MiboLobby"}) Engine::SceneManager::Register(scene, [](Engine::Scene) {});
  struct Route {
    const char* button;
    const char* confirmation;  // null: no popup first
    std::function<bool()> reached;
  } routes[] = {
      {"Ranking", nullptr, [&] { return ranking->gameObject()->activeSelf() && ranking->SelectedTab() == 0; }},
      {"Together", nullptr, [&] { return together->gameObject()->activeSelf(); }},
      {"Mission", nullptr, [&] { return missions->gameObject()->activeSelf() && !menu->IsShowing(); }},
      {"Minimap", nullptr, [&] { return controller->IsShow() && !menu->IsShowing(); }},
      {"BestTown", "오픈 타운으로 이동합니다.", [] { return true; }},
      {"Lobby", "로비로 이동하시겠습니까?",
       [] { return Engine::SceneManager::GetActiveScene().name() == "MiboLobby" && !Client::GetInstance(); }},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.button);
    Engine::LogCapture log;
    menu->ShowMenu();
    engine.Frames(1);
    ASSERT_TRUE(Engine::UIDriver::Click(Path(route.button)));
    if (route.confirmation) {
      PlimoraUICommonPopup* popup = LastPopup();
      ASSERT_NE(popup, nullptr);
      EXPECT_EQ(popup->content->text(), route.confirmation);
      engine.Frames(1);
      ASSERT_TRUE(Engine::UIDriver::Click(popup->ConfirmButton()->gameObject()));
    }
    EXPECT_TRUE(engine.FramesUntil(route.reached, 200));
    if (std::string(route.button) == "BestTown") {
      EXPECT_TRUE(log.Contains(Engine::LogType::Log, "GoToUserTown : -99"));
    }
    engine.Frames(20);  // a closed popup lingers for 0.3 s
  }
}

TEST_F(MainMenuTest, QuitAsksFirstAndQuitsTheAppOnConfirm) {
  Engine::TestTempFolder folder;
  Engine::Application::SetPersistentDataPath(folder.path());
  ASSERT_TRUE(Engine::PlayerPrefs::Open(folder.path()).ok());
  Dev::DevBackend backend;
  ASSERT_TRUE(backend.LoadProfile(Dev::DevBackend::DefaultProfileFolder()));
  backend.Script("Account/SignOutAndRevoke", Dev::Reply::Envelope(200, "ok"));
  ASSERT_TRUE(backend.Start());
  const std::string settings = R"({"productBaseUrl":")" + backend.BaseUrl() + R"(","developBaseUrl":")" +
                               backend.BaseUrl() + R"("})";
  ASSERT_TRUE(Engine::DataFolder(folder.path()).WriteFile(std::string(AppSettings::kFileName), settings).ok());
  ASSERT_TRUE(AppSettings::Reload().ok());
  Network::ReqSignIn user;  // the default profile's user
  user.account = "devuser01";
  user.password = "devpass01!";
  user.userAccountTypeCode = "7702";
  user.deviceTypeCode = "1501";
  auto signIn = Network::MiboNetworkManager::Instance().SignInV3(user);
  ASSERT_TRUE(engine.FramesUntil([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return signIn.IsCompleted();
  }, 2000));
  ASSERT_TRUE(signIn.Result().has_value());
  Network::NetworkManager::Instance()->OnSuccessSigninFromSignIn();
  ASSERT_TRUE(Engine::UIDriver::Click(Path("Quit")));
  PlimoraUICommonPopup* popup = LastPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->content->text(), "앱을 종료하시겠습니까?");
  EXPECT_FALSE(Engine::Application::quitRequested());
  engine.Frames(1);
  ASSERT_TRUE(Engine::UIDriver::Click(popup->ConfirmButton()->gameObject()));
  const bool quit = engine.FramesUntil([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return Engine::Application::quitRequested();
  }, 2000);
  EXPECT_TRUE(quit);
  EXPECT_EQ(backend.Requests("Account/SignOutAndRevoke").size(), 1u);
  Engine::PlayerPrefs::Close();
}

TEST_F(MainMenuTest, ButtonsFollowFamilyMinimapAndTheLobbysDownload) {
  Engine::Button* avatar = menu->_disableInDownload[0].get();
  EXPECT_FALSE(menu->_calendarBtn->interactable());
  EXPECT_TRUE(menu->_minimapBtn->interactable());
  EXPECT_TRUE(avatar->interactable());
  MemberManager::Instance()->familySeqNo = "12";
  client->Player()->OnEnterStore();
  engine.Frames(1);
  EXPECT_TRUE(menu->_calendarBtn->interactable());
  EXPECT_FALSE(menu->_minimapBtn->interactable());

  MiboLobbyManager* lobby = Engine::GameObject::Create("LobbyManager")->AddComponent<MiboLobbyManager>();
  engine.Frames(1);
  EXPECT_FALSE(avatar->interactable());
  menu->ShowMenu();
  EXPECT_FALSE(menu->_calendarBtn->interactable());  // outside the lobby only
  lobby->OnDownloadCompleted();
  engine.Frames(1);
  EXPECT_TRUE(avatar->interactable());
}

TEST_F(MainMenuTest, ASceneUnloadHidesTheMenu) {
  Engine::DontDestroyOnLoad(menu->transform()->root()->gameObject());  // as on the cross-scene canvas
  EXPECT_TRUE(menu->IsShowing());
  Load("DownTown");
  EXPECT_FALSE(menu->IsShowing());
}

}  // namespace
}  // namespace Plimora::UI
