/*
 * Drives the main menu through simulated clicks and checks what each click reaches: panels,
 * scenes, popups, requests to a local dev backend, or the phone's browser. The fixture builds a
 * canvas with the menu, one button per tested handler and the panels those handlers open, then
 * shows the menu and runs a frame so that Update has set the buttons. Tests that need the network
 * call SignIn first, which starts the backend and points the settings at it. Backend replies
 * arrive in real time, so those checks poll with FramesUntilReply instead of counting frames.
 */
#include "plimora/ui/MainMenu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "apps/devbackend/DevBackend.h"
#include "apps/devbackend/Reply.h"
#include "engine/store/DataFolder.h"
#include "plimora/core/AppSettings.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/platform/NativePhone.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/TestTempFolder.h"
#include "engine/ui/UIDriver.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/education/RERoomListManagerUI.h"
#include "plimora/education/RESelectTownUI.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/games/LeaderboardUI.h"
#include "plimora/games/MCoinHistoryUI.h"
#include "plimora/games/MissionUI.h"
#include "plimora/games/UserPoint.h"
#include "plimora/lobby/MiboLobbyManager.h"
#include "plimora/social/MemberManager.h"
#include "plimora/ui/MinimapTesting.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/world/MiboTogetherUI.h"

namespace Plimora::UI {
namespace {

// Scene objects are held as raw pointers that SetUp fills; the backend and the temp folder belong
// to the fixture and last for one test.
class MainMenuTest : public Testing::MinimapTest {
 protected:
  void SetUp() override {
    MinimapTest::SetUp();
    SceneCanvas("MenuCanvas", 4, [this](Engine::Transform* canvas) {
      menu = PanelUnder<MainMenu>(canvas, "MainMenu");
      UIBuild::Stretch(*menu->gameObject());
      menu->_menuButtons = UIBuild::StretchChild("Buttons", menu->transform())->gameObject();
      // Starts hidden; ShowMenu at the end of SetUp turns it on through the code under test.
      menu->_menuButtons->SetActive(false);
      int row = 0;
      // Stacks the buttons downward: row 0 sits at y 500, and the fourteenth, row 13, at 500 - 910
      // = -410. Steps of 70 with a height of 60 keep them from overlapping.
      auto add = [&](const char* name, void (MainMenu::*handler)()) {
        Engine::Button* button = UIBuild::MakeButton(name, menu->_menuButtons->transform(), name, {300, 60},
                                                     {-700, 500 - 70.0f * row++});
        // The menu pointer and the handler are copied into the listener, which outlives this
        // lambda and its captured references.
        button->onClick.AddListener([target = menu, handler] { (target->*handler)(); });
        return button;
      };
      add("Lobby", &MainMenu::OnClickLobby);
      add("BestTown", &MainMenu::OnClickBestTown);
      add("Ranking", &MainMenu::OnClickLeaderBoard);
      add("Together", &MainMenu::OnClickMiboTogether);
      add("Mission", &MainMenu::OnClickMission);
      add("Quit", &MainMenu::OnClickQuitBtn);
      add("UseGuide", &MainMenu::OnClickUseguideBtn);
      add("Points", &MainMenu::OnClickPointButton);
      add("Slots", &MainMenu::OnClickDecoratedHomeManage);
      add("EducationTown", &MainMenu::OnClickEducationTown);
      add("Class", &MainMenu::OnClickClass);
      menu->_minimapBtn = add("Minimap", &MainMenu::OnClickMinimap);
      menu->_calendarBtn = add("Calendar", &MainMenu::OnClickCalendarBtn);
      menu->_disableInDownload = {add("Avatar", &MainMenu::OnClickDecorateAvatar)};
      // Reuses the calendar button, so it has to be assigned above before this line.
      menu->_disableInLobby = {menu->_calendarBtn};
      // These panels have to exist before a click, and the tests then look for them becoming
      // active.
      ranking = PanelUnder<LeaderboardUI>(canvas, "LeaderboardUI", false);
      together = PanelUnder<MiboTogetherUI>(canvas, "MiboTogetherUI", false);
      missions = PanelUnder<MissionUI>(canvas, "MissionUI", false);
      history = PanelUnder<MCoinHistoryUI>(canvas, "MCoinHistoryUI", false);
      classes = PanelUnder<RERoomListManagerUI>(canvas, "RERoomListManagerUI", false);
      BuildTownList(canvas);
    });
    // Registers a minimal slot screen, whose component then serves as the template the menu
    // instantiates from.
    Engine::Blueprints::Register(kSlotScreenPath, [](Engine::GameObject& root) {
      UIBuild::Place(root, {1200, 600});
      root.AddComponent<DecoratedHomeSelectUI>();
    });
    menu->_decoratedManagerUIBlueprint =
        Engine::Blueprints::Get(kSlotScreenPath)->GetComponent<DecoratedHomeSelectUI>();
    // Gives the Points button a UserPoint instance; without one its handler does nothing.
    Engine::GameObject::Create("UserPointUI")->AddComponent<UserPoint>();
    menu->ShowMenu();
    // One Update, so the buttons already follow the family, minimap and lobby state when a test
    // begins.
    engine.Frames(1);
  }

  // Closes the preferences that SignIn opens inside the temp folder.
  void TearDown() override { Engine::PlayerPrefs::Close(); }

  // The town list with one town a class uses and one free town.
  void BuildTownList(Engine::Transform* canvas) {
    towns = PanelUnder<RESelectTownUI>(canvas, "RESelectTownUI", false);
    UIBuild::Stretch(*towns->gameObject());
    towns->_editButton = UIBuild::MakeButton("Edit", towns->transform(), "편집", {200, 80}, {-300, -400});
    towns->_selectButton = UIBuild::MakeButton("Select", towns->transform(), "선택", {200, 80}, {300, -400});
    // Stands in for the wiring a template would carry: the select button reports the toggled cell
    // to the list.
    towns->_selectButton->onClick.AddListener([list = towns] { list->OnSelectButtonClicked(); });
    struct Town {
      int id;
      const char* name;
      // Row order matters to the tests: cells[0] is the town a class uses (31), cells[1] the free
      // one (42).
      bool usedByClass;
    } const rows[] = {{31, "교실타운", true}, {42, "우리동네", false}};
    for (const Town& row : rows) {
      Engine::GameObject* go = Engine::GameObject::Create(row.name, towns->transform());
      auto* cell = go->AddComponent<RESelectTownCellUI>();
      cell->_toggle = go->AddComponent<Engine::Toggle>();
      auto model = std::make_shared<RESelectTownModel>();
      model->id = row.id;
      model->name = model->label = row.name;
      model->useClassRoomYn = row.usedByClass;
      // The number goes into the file name, so town 42 ends in town42.edutown, which the education
      // town test compares.
      model->educationTownFilePath =
          std::string("http://127.0.0.1:5080/files/town").append(std::to_string(row.id)).append(".edutown");
      model->educationSceneName = "RoadEducationTown";
      // Assigned once the toggle and every model field used here are set.
      cell->AssignModel(model);
      cells.push_back(cell);
    }
  }

  // The default profile's user signed in on both clients, against the dev backend; `settings` adds
  // keys to the device's settings file.
  void SignIn(const std::string& settings = "") {
    // Order matters: the data path and the preferences come first, and the backend must be running
    // before WriteSettings asks for its address. A fatal assertion here leaves just this helper,
    // so callers wrap the call in ASSERT_NO_FATAL_FAILURE.
    Engine::Application::SetPersistentDataPath(folder.path());
    ASSERT_TRUE(Engine::PlayerPrefs::Open(folder.path()).ok());
    ASSERT_TRUE(backend.LoadProfile(Dev::DevBackend::DefaultProfileFolder()));
    ASSERT_TRUE(backend.Start());
    WriteSettings(settings);
    Network::ReqSignIn user;  // the default profile's user
    user.account = "devuser01";
    user.password = "devpass01!";
    user.userAccountTypeCode = "7702";
    user.deviceTypeCode = "1501";
    // Signs in the first client and polls frames until the reply is in.
    auto signIn = Network::MiboNetworkManager::Instance().SignInV3(user);
    ASSERT_TRUE(FramesUntilReply([&] { return signIn.IsCompleted(); }));
    ASSERT_TRUE(signIn.Result().has_value());
    // Carries the finished sign-in over to the second client, the one the menu reports its usage
    // through.
    Network::NetworkManager::Instance()->OnSuccessSigninFromSignIn();
  }
  // Both base addresses point at the dev backend. The extra settings are pasted in before the
  // closing brace, so a non-empty string has to begin with a comma; an empty one leaves just the
  // two addresses.
  void WriteSettings(const std::string& settings) {
    const std::string json = R"({"productBaseUrl":")" + backend.BaseUrl() + R"(","developBaseUrl":")" +
                             backend.BaseUrl() + "\"" + settings + "}";
    ASSERT_TRUE(Engine::DataFolder(folder.path()).WriteFile(std::string(AppSettings::kFileName), json).ok());
    // Reloaded so that AppSettings::Current returns what was just written.
    ASSERT_TRUE(AppSettings::Reload().ok());
  }
  // Replies arrive on the wall clock.
  bool FramesUntilReply(const std::function<bool()>& done) {
    return engine.FramesUntilInRealTime(done);
  }
  // (menu code, usage code) of every menu-usage report received.
  std::vector<std::pair<std::string, std::string>> MenuReports() const {
    std::vector<std::pair<std::string, std::string>> out;
    // A missing field is recorded as an empty string, so a malformed report shows up as a mismatch
    // instead of being dropped.
    for (const auto& r : backend.Requests("Usage/CreateUserMenuUsage"))
      out.emplace_back(r.Field("menuCode").value_or(""), r.Field("usageCode").value_or(""));
    return out;
  }
  // Both reports leave in the same frame on separate connections, so they may arrive either way round.
  std::vector<std::pair<std::string, std::string>> SortedMenuReports() const {
    auto reports = MenuReports();
    // Pairs sort by menu code, then usage code, so (2211, 2301) comes before (2211, 2302)
    // whichever arrived first.
    std::sort(reports.begin(), reports.end());
    return reports;
  }

  static constexpr const char* kSlotScreenPath = "Blueprints/UI/Test/DecoratedHomeSelectUI";
  // Full hierarchy path of a menu button, which works because MakeButton gives the object the same
  // name.
  static std::string Path(const std::string& button) { return "MenuCanvas/MainMenu/Buttons/" + button; }
  // The newest popup, or null when there is none or when it is of another type.
  static PlimoraUICommonPopup* LastPopup() {
    auto& popups = PlimoraUIManager::Instance().ActivePopups();
    return popups.empty() ? nullptr : dynamic_cast<PlimoraUICommonPopup*>(popups.back().get());
  }

  MainMenu* menu = nullptr;
  LeaderboardUI* ranking = nullptr;
  MiboTogetherUI* together = nullptr;
  MissionUI* missions = nullptr;
  MCoinHistoryUI* history = nullptr;
  RERoomListManagerUI* classes = nullptr;
  RESelectTownUI* towns = nullptr;
  std::vector<RESelectTownCellUI*> cells;
  Engine::TestTempFolder folder;
  Dev::DevBackend backend;
};

// Walks a table of buttons: click, answer the popup where one is expected, then poll until the
// feature's own state shows it was reached.
TEST_F(MainMenuTest, EachButtonReachesItsFeatureAfterItsConfirmation) {
  // Registered with empty builders, so that a scene change has somewhere to go.
  for (const char* scene : {"Through", "MiboLobby"}) Engine::SceneManager::Register(scene, [](Engine::Scene) {});
  // The best town's visit begins with its town check; a refused check ends it without a popup.
  ASSERT_NO_FATAL_FAILURE(SignIn());
  // Refuses the town check, so the BestTown row ends at its recorded request and the scene stays
  // for the rows after it.
  backend.Script("Space/GetTown", Dev::Reply::Envelope(10100, "no such user"));
  struct Route {
    const char* button;
    const char* confirmation;  // null: no popup first
    std::function<bool()> reached;
  } routes[] = {
      {"Ranking", nullptr, [&] { return ranking->gameObject()->activeSelf() && ranking->CurrentRankingType() == LeaderboardTypes::OverallRanking; }},
      {"Together", nullptr, [&] { return together->gameObject()->activeSelf(); }},
      {"Mission", nullptr, [&] { return missions->gameObject()->activeSelf() && !menu->IsShowing(); }},
      {"Minimap", nullptr, [&] { return controller->IsShow() && !menu->IsShowing(); }},
      {"Points", nullptr, [&] { return history->gameObject()->activeSelf(); }},
      {"Class", nullptr, [&] { return classes->gameObject()->activeSelf(); }},
      {"BestTown", "오픈 타운으로 이동합니다.",
       [&] {
         // Confirming sends kOpenTownUserSeqNo, which reaches the backend as the text -99.
         std::optional<Dev::RecordedRequest> check = backend.LastRequest("Space/GetTown");
         return check && check->Field("userSeqNo") == "-99";
       }},
      {"Lobby", "로비로 이동하시겠습니까?",
       [] { return Engine::SceneManager::GetActiveScene().name() == "MiboLobby" && !Client::GetInstance(); }},
  };
  // Lobby has to stay the last row: it leaves the scene that holds the menu the other rows click.
  for (const Route& route : routes) {
    SCOPED_TRACE(route.button);
    // Shown again for each row, because the Mission and Minimap handlers hide the menu.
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
    // Polled, since some of these results wait for a backend reply or a scene change.
    EXPECT_TRUE(FramesUntilReply(route.reached));
    engine.Frames(20);  // a closed popup lingers for 0.3 s
  }
}

TEST_F(MainMenuTest, QuitAsksFirstAndQuitsTheAppOnConfirm) {
  // Quitting signs the user out on the backend first, so that request needs a scripted reply.
  backend.Script("Account/SignOutAndRevoke", Dev::Reply::Envelope(200, "ok"));
  ASSERT_NO_FATAL_FAILURE(SignIn());
  ASSERT_TRUE(Engine::UIDriver::Click(Path("Quit")));
  PlimoraUICommonPopup* popup = LastPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->content->text(), "앱을 종료하시겠습니까?");
  // Opening the question must not quit by itself.
  EXPECT_FALSE(Engine::Application::quitRequested());
  engine.Frames(1);
  ASSERT_TRUE(Engine::UIDriver::Click(popup->ConfirmButton()->gameObject()));
  // The quit comes after the token callback and the network side's own quit, so it is polled
  // rather than expected at once.
  EXPECT_TRUE(FramesUntilReply([] { return Engine::Application::quitRequested(); }));
  EXPECT_EQ(backend.Requests("Account/SignOutAndRevoke").size(), 1u);
}

// Changes one source of state at a time and runs a frame, because Update is what carries most of
// these changes to the buttons.
TEST_F(MainMenuTest, ButtonsFollowFamilyMinimapAndTheLobbysDownload) {
  Engine::Button* avatar = menu->_disableInDownload[0].get();
  // ShowMenu enabled it outside the lobby, then the frame in SetUp ran Update, which found no
  // family and turned it off.
  EXPECT_FALSE(menu->_calendarBtn->interactable());
  EXPECT_TRUE(menu->_minimapBtn->interactable());
  EXPECT_TRUE(avatar->interactable());
  MemberManager::Instance()->familySeqNo = "12";
  // Entering a store is what makes the minimap unavailable here.
  client->Player()->OnEnterStore();
  engine.Frames(1);
  EXPECT_TRUE(menu->_calendarBtn->interactable());
  EXPECT_FALSE(menu->_minimapBtn->interactable());

  // A lobby manager now exists and its download has not finished, so the next Update turns the
  // avatar button off.
  MiboLobbyManager* lobby = Engine::GameObject::Create("LobbyManager")->AddComponent<MiboLobbyManager>();
  engine.Frames(1);
  EXPECT_FALSE(avatar->interactable());
  menu->ShowMenu();
  EXPECT_FALSE(menu->_calendarBtn->interactable());  // outside the lobby only
  // Ends the download; the lobby itself stays, so the avatar button returns because of the
  // download alone.
  lobby->OnDownloadCompleted();
  engine.Frames(1);
  EXPECT_TRUE(avatar->interactable());
}

TEST_F(MainMenuTest, ASceneUnloadHidesTheMenu) {
  Engine::DontDestroyOnLoad(menu->transform()->root()->gameObject());  // as on the cross-scene canvas
  EXPECT_TRUE(menu->IsShowing());
  // Loading another scene unloads the current one and fires sceneUnloaded. The menu has to survive
  // that, or there would be nothing left to ask.
  Load("DownTown");
  EXPECT_FALSE(menu->IsShowing());
}

TEST_F(MainMenuTest, TheUseGuideOpensTheConfiguredChannelBetweenItsMenuLogs) {
  const std::string channel = "https://video.example.test/@plimora";
  // Answers the entering and the leaving report of both clicks.
  backend.Script("Usage/CreateUserMenuUsage", Dev::Reply::Envelope(200, "ok"));
  ASSERT_NO_FATAL_FAILURE(SignIn(R"(,"videoChannelUrl":")" + channel + "\""));
  // Drops the requests made during sign-in, so the counts below cover this click alone.
  backend.ClearRecorded();
  ASSERT_TRUE(Engine::UIDriver::Click(Path("UseGuide")));
  // The address is opened within the click itself, so no frame is needed before looking.
  ASSERT_FALSE(Engine::NativePhone::OpenedUrls().empty());
  EXPECT_EQ(Engine::NativePhone::OpenedUrls().back(), channel);
  using Reports = std::vector<std::pair<std::string, std::string>>;
  // The menu code stays 2211; the usage code is 2301 on entering and 2302 on leaving.
  const Reports inThenOut = {{"2211", "2301"}, {"2211", "2302"}};
  EXPECT_TRUE(FramesUntilReply([&] { return MenuReports().size() >= 2; }));
  EXPECT_EQ(SortedMenuReports(), inThenOut);

  // Waits until the first visit is fully closed, so that the second click starts with no current
  // menu.
  ASSERT_TRUE(FramesUntilReply([] { return Network::NetworkManager::Instance()->CurrentMenuCode().empty(); }));

  // Without an address nothing is opened; the menu is still entered and left.
  ASSERT_NO_FATAL_FAILURE(WriteSettings(R"(,"videoChannelUrl":"")"));
  backend.ClearRecorded();
  // Captures from here on, so the expected error has to come from the second click.
  Engine::LogCapture log;
  ASSERT_TRUE(Engine::UIDriver::Click(Path("UseGuide")));
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "videoChannelUrl"));
  // Still the one address opened by the first click.
  EXPECT_EQ(Engine::NativePhone::OpenedUrls().size(), 1u);
  EXPECT_TRUE(FramesUntilReply([&] { return MenuReports().size() >= 2; }));
  EXPECT_EQ(SortedMenuReports(), inThenOut);
}

TEST_F(MainMenuTest, TheSlotScreenOpensForDeletingAndIsForgottenWhenItCloses) {
  ASSERT_TRUE(Engine::UIDriver::Click(Path("Slots")));
  // A Ref, not a raw pointer, so that the test can later see the screen's destruction.
  Engine::Ref<DecoratedHomeSelectUI> first = menu->_decoratedManagerUI;
  ASSERT_TRUE(first);
  // The menu must show a copy and leave the template itself alone.
  EXPECT_NE(first.get(), menu->_decoratedManagerUIBlueprint.get());
  EXPECT_TRUE(first->gameObject()->activeInHierarchy());
  EXPECT_EQ(first->Type(), DecoratedHomeSelectUI::UIType::Delete);
  EXPECT_TRUE(first->DestroyOnClose());
  EXPECT_FALSE(first->HasConfirmAction());
  engine.Frames(1);
  ASSERT_TRUE(Engine::UIDriver::Click(Path("Slots")));
  EXPECT_EQ(menu->_decoratedManagerUI.get(), first.get()) << "an open screen is shown again, not made twice";

  first->OnClickClose();
  // Closing notifies the menu at once, so the field is empty before another frame runs.
  EXPECT_FALSE(menu->_decoratedManagerUI);
  EXPECT_EQ(first->OnClose.Count(), 0u) << "the menu drops every listener of the closed screen";
  engine.Frames(1);
  // The object itself goes away a frame later, which turns the test's Ref false.
  EXPECT_FALSE(first) << "destroyed on close";
  ASSERT_TRUE(Engine::UIDriver::Click(Path("Slots")));
  ASSERT_TRUE(menu->_decoratedManagerUI);
  // The fresh screen carries the menu's one new listener and nothing from the closed one.
  EXPECT_EQ(menu->_decoratedManagerUI->OnClose.Count(), 1u);
}

TEST_F(MainMenuTest, AnEducationTownIsDecoratedOnlyWhenNoClassUsesIt) {
  int staleCalls = 0;
  // Stands for a listener left by an earlier user of the same list; it must not hear the picks
  // made below.
  towns->OnSelectedCell.Add([&](RESelectTownCellUI*) { ++staleCalls; });
  // Turned off first, so that finding it on later proves the menu made the towns editable.
  towns->_editButton->gameObject()->SetActive(false);
  ASSERT_TRUE(Engine::UIDriver::Click(Path("EducationTown")));
  ASSERT_TRUE(towns->gameObject()->activeSelf());
  EXPECT_TRUE(towns->townEditable);
  EXPECT_TRUE(towns->_editButton->gameObject()->activeSelf());
  EXPECT_EQ(towns->_selectButton->GetComponentInChildren<Engine::Text>(true)->text(), "이동하기");
  // The stale listener is gone and the menu's own is in its place.
  EXPECT_EQ(towns->OnSelectedCell.Count(), 1u);
  engine.Frames(1);

  // First pick: the town a class uses. It must raise the popup, keep the list open and request no
  // decorating.
  cells[0]->_toggle->SetIsOn(true);
  ASSERT_TRUE(Engine::UIDriver::Click(towns->_selectButton->gameObject()));
  PlimoraUICommonPopup* popup = LastPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->content->text(), "교실에 사용중인 타운은 입장할 수 없습니다.");
  EXPECT_TRUE(towns->gameObject()->activeSelf());
  EXPECT_FALSE(RoadEducationTown::RequestedDecorate());
  engine.Frames(1);
  ASSERT_TRUE(Engine::UIDriver::Click(popup->ConfirmButton()->gameObject()));
  engine.Frames(20);  // a closed popup lingers for 0.3 s

  // The first toggle is switched off by hand, so that the free town is the one selected row.
  cells[0]->_toggle->SetIsOn(false);
  cells[1]->_toggle->SetIsOn(true);
  ASSERT_TRUE(Engine::UIDriver::Click(towns->_selectButton->gameObject()));
  // A free town closes the list, and the decorate request then carries that row's values
  // unchanged.
  EXPECT_FALSE(towns->gameObject()->activeSelf());
  const std::optional<RoadEducationDecorateInfo>& decorate = RoadEducationTown::RequestedDecorate();
  ASSERT_TRUE(decorate);
  EXPECT_EQ(decorate->educationTownSeqNo, 42);
  EXPECT_EQ(decorate->educationTownName, "우리동네");
  EXPECT_EQ(decorate->educationTownFilePath, "http://127.0.0.1:5080/files/town42.edutown");
  EXPECT_EQ(decorate->educationTownSceneName, "RoadEducationTown");
  EXPECT_EQ(staleCalls, 0) << "the menu replaces the list's earlier pick listeners";
}

}  // namespace
}  // namespace Plimora::UI
