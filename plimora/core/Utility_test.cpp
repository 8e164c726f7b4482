/*
 * Exercises Utility through the engine's test drivers: cases set the screen, clock, stored
 * preferences, scenes or keyboard, call the function, and step frames by hand when the outcome
 * needs time. The fixture supplies engine, ui() and Load(). The cases cover the quit popup, the
 * scene and place tables, the daily reward check and the screen turns, which end either when the
 * screen changes shape or when their wait runs out.
 */
#include "plimora/core/Utility.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/input/InputDriver.h"
#include "engine/platform/OrientationDriver.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/UIDriver.h"
#include "plimora/backend/StringUtility.h"
#include "plimora/core/UtilityTesting.h"
#include "plimora/ui/PlimoraUICommonPopup.h"

namespace Plimora {
namespace {

// Null stands for three outcomes: no popup, more than one, or a single popup of another type. A
// test can therefore check that exactly one common popup is up with one pointer. The pointer is
// borrowed from the manager's list.
UI::PlimoraUICommonPopup* OnlyPopup() {
  auto& popups = UI::PlimoraUIManager::Instance().ActivePopups();
  return popups.size() == 1 ? dynamic_cast<UI::PlimoraUICommonPopup*>(popups.front().get()) : nullptr;
}

// Stores the date in the encrypted form that CanGetReward reads back; a plain date would count as
// no reward taken.
void StoreRewardDate(const std::string& key, const std::string& date) {
  Engine::PlayerPrefs::SetString(key,
                                 *Network::StringUtility::AesEncrypt(date, Network::StringUtility::DEFAULT_AES_KEY()));
}

TEST_F(UtilityTest, QuitConfirmationIsShownOnceAndQuitsOnConfirm) {
  Utility::ConfirmAndQuitApp();
  // The repeated request must not stack a second popup: OnlyPopup would then return null and the
  // assertion below would stop the test.
  Utility::ConfirmAndQuitApp();
  UI::PlimoraUICommonPopup* popup = OnlyPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->content->text(), "Wendle를 종료하시겠습니까?");
  EXPECT_TRUE(popup->cancelButton->gameObject()->activeSelf());
  engine.Frames(1);
  ASSERT_TRUE(Engine::UIDriver::Click(popup->ConfirmButton()->gameObject()));
  EXPECT_TRUE(Engine::Application::quitRequested());
}

TEST_F(UtilityTest, CancelledConfirmationCanBeAskedAgainOnceItIsGone) {
  Utility::ConfirmAndQuitApp();
  UI::PlimoraUICommonPopup* popup = OnlyPopup();
  ASSERT_NE(popup, nullptr);
  popup->OnClickedCancel();
  Utility::ConfirmAndQuitApp();  // still there for its last 0.3 s
  // The list is already empty while the cancelled popup lives out its closing time, so this shows
  // that the request made meanwhile opened nothing.
  EXPECT_TRUE(ui().ActivePopups().empty());
  // Twenty frames carry the test past the closing time, after which a new request opens a popup
  // again.
  engine.Frames(20);
  Utility::ConfirmAndQuitApp();
  EXPECT_NE(OnlyPopup(), nullptr);
  EXPECT_FALSE(Engine::Application::quitRequested());
}

TEST_F(UtilityTest, SceneTableMapsNamesAndBuildIndexesBothWays) {
  const auto& scenes = Utility::SceneList();
  ASSERT_EQ(scenes.size(), 17u);
  for (std::size_t i = 0; i < scenes.size(); ++i) {
    SCOPED_TRACE(scenes[i]);
    const int index = Utility::GetSceneBuildIdByName(scenes[i]);
    // Position and build index differ by 3, so the 17 names take the indexes 3 to 19. DownTown, at
    // position 13, has 16.
    EXPECT_EQ(index, static_cast<int>(i) + 3);
    EXPECT_EQ(Utility::GetSceneNameByBuildId(index), scenes[i]);
  }
  EXPECT_EQ(Utility::GetSceneBuildIdByName("DownTown"), 16);
  EXPECT_EQ(Utility::GetSceneNameByBuildId(19), "HarlinPromotionTown");
  // The group is one unbroken run from 6 to 13; the checks below probe its last member and the
  // neighbours just outside it, 14 and 5.
  EXPECT_EQ(Utility::ZurIduzSceneIndexes(), (std::vector<int>{6, 7, 8, 9, 10, 11, 12, 13}));
  EXPECT_TRUE(Utility::IsZurIduzScene(13));
  EXPECT_FALSE(Utility::IsZurIduzScene(14));
  EXPECT_FALSE(Utility::IsZurIduzScene(5));
}

TEST_F(UtilityTest, ScenesOutsideTheTableAreFoundInTheBuildListLoadedOrNot) {
  // Newly registered scenes go to the end of the build list, so the count taken beforehand is the
  // index the first of them will get. It must be read before Register is called.
  const int first = Engine::SceneManager::sceneCountInBuildSettings();
  // The two scenes take first and first + 1. Both must stay below 3, or they would share an index
  // with the table and the lookups below could not tell the two sources apart.
  ASSERT_LT(first + 1, 3) << "the table owns the build indexes from 3 on";
  for (const char* name : {"MiboIntro", "MiboLobby"}) Engine::SceneManager::Register(name, {});
  Load("MiboIntro");
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().buildIndex(), first);
  const struct {
    const char* name;
    int index;
  } cases[] = {{"MiboIntro", first}, {"MiboLobby", first + 1}};  // the lobby is not loaded
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Utility::GetSceneBuildIdByName(c.name), c.index);
    EXPECT_EQ(Utility::GetSceneNameByBuildId(c.index), c.name);
  }
  // A miss has its own answer in each direction: -1 for an unknown name and an empty name for an
  // unknown index.
  EXPECT_EQ(Utility::GetSceneBuildIdByName("Nowhere"), -1);
  EXPECT_EQ(Utility::GetSceneNameByBuildId(99), "");
}

TEST_F(UtilityTest, CurrentSceneDecidesPetAndWaterChecks) {
  struct Case {
    const char* scene;
    bool pet;
    bool water;
  };
  // The rows show that the two answers can differ: MiboHome and DownTown want the pet but no water
  // check. No row has water without a pet.
  const Case cases[] = {{"MiboTown", true, true},         {"MiboHome", true, false},
                        {"DownTown", true, false},        {"HarlinPromotionTown", true, true},
                        {"MediaRoom_Base", false, false}, {"MiboLobby", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    // Both checks take no argument and go by the current scene, so it has to be loaded before they
    // are called.
    Load(c.scene);
    EXPECT_EQ(Utility::NeedPetLoadScene(), c.pet);
    EXPECT_EQ(Utility::NeedCheckInWaterScene(), c.water);
  }
}

TEST_F(UtilityTest, PlaceTablesGiveCodesNamesAndTrees) {
  // The last two rows are misses: names match by exact case, so "nqplaza" gives "-1" although
  // "NQPlaza" has a code, and an empty name does the same.
  const std::pair<const char*, const char*> codes[] = {
      {"NQPlaza", "2104"},          {"PressCenter", "2106"}, {"KidsLand", "2107"},   {"RozezoDaviDuva", "2108"},
      {"Beanhall", "2110"},         {"MiboShop", "2113"},    {"M_Photo_In", "2124"}, {"HomeInteriorShop", "2125"},
      {"TownTemplateShop", "2126"}, {"ESG_1F", "2127"},      {"nqplaza", "-1"},      {"", "-1"}};
  for (const auto& [name, code] : codes) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Utility::GetSpaceCodeBySpaceName(name), code);
  }
  EXPECT_EQ(Utility::GetSceneKRName("MiboHome"), "웬들홈");
  EXPECT_EQ(Utility::GetSceneKRName("RoadEducationTown"), "교육타운");
  // A scene without a Korean name is given back under the name it was asked for.
  EXPECT_EQ(Utility::GetSceneKRName("NQ_R&D_1F"), "NQ_R&D_1F");
  EXPECT_EQ(Utility::GetTreeNameByTreeType(1), "사과");
  EXPECT_EQ(Utility::GetTreeNameByTreeType(4), "커피");
  // Seed types and tree types are numbered separately: apple is tree type 1 but seed type 3, and
  // seed type 1 names no tree.
  EXPECT_EQ(Utility::GetTreeNameBySeedType(3), "사과");
  EXPECT_EQ(Utility::GetTreeNameBySeedType(1), "");
}

TEST_F(UtilityTest, DeviceInfoCarriesTheAppTypeCode) {
  const Utility::DeviceInfo device = Utility::GetDeviceInfo();
  EXPECT_EQ(device.deviceTypeCode, "1501");
  EXPECT_EQ(Utility::GetAppTypeCode(), "1501");
  // Name and version depend on the machine that runs the test, so they are only required to be
  // present.
  EXPECT_FALSE(device.deviceName.empty());
  EXPECT_FALSE(device.deviceVersionName.empty());
}

TEST_F(UtilityTest, RewardIsDeniedOnlyOnTheDayItWasStored) {
  const std::string key = "PetDailyReward";
  // Nothing is stored under the key yet, which counts as a reward not taken.
  EXPECT_TRUE(Utility::CanGetReward(key));
  // The day turns at local midnight, which is 15:00 UTC here.
  Engine::WallClock::TEST_SetLocal({2024, 2, 29, 23, 59, 59}, std::chrono::hours(9));
  StoreRewardDate(key, "20240229");
  EXPECT_FALSE(Utility::CanGetReward(key));
  // One second moves local time from 23:59:59 on 29 February to midnight on 1 March, while the UTC
  // date is still 29 February. A check that went by the UTC day would go on denying the reward.
  Engine::WallClock::TEST_Advance(std::chrono::seconds(1));
  EXPECT_TRUE(Utility::CanGetReward(key)) << "taken yesterday";
  StoreRewardDate(key, "20240301");
  EXPECT_FALSE(Utility::CanGetReward(key));
  Engine::PlayerPrefs::SetString(key, "20240301");  // not encrypted: proves nothing
  Engine::LogCapture log;
  EXPECT_TRUE(Utility::CanGetReward(key));
  // A value that cannot be decrypted is reported by one warning and does not block the reward.
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 1);
}

TEST_F(UtilityTest, KeyboardHeightIsTheAreaTheOpenKeyboardCovers) {
  Engine::InputDriver::SetKeyboardHeight(640);
  EXPECT_EQ(Utility::GetKeyboardHeight(true), 0);  // none open
  auto keyboard = Engine::TouchScreenKeyboard::Open("");
  EXPECT_EQ(Utility::GetKeyboardHeight(true), 640);
  EXPECT_EQ(Utility::GetKeyboardSize(), 640);
  // The driver still reports 640 here; the size drops to 0 because no keyboard is active any more.
  keyboard->SetActive(false);
  EXPECT_EQ(Utility::GetKeyboardSize(), 0);
}

TEST_F(UtilityTest, LandscapeCompletesOnceTheScreenHasTurned) {
  Engine::Screen::SetResolution(1080, 1920);
  Engine::OrientationDriver::SetTurnFrames(1000);  // the screen turns when the test says
  int called = 0;
  Engine::Task<> turn = Utility::ChangeToLandscape(Engine::ScreenOrientation::LandscapeRight, [&] { ++called; });
  // The new orientation is requested before the first wait, so it shows without a frame having
  // run.
  EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::LandscapeRight);
  engine.Frames(3);
  EXPECT_FALSE(turn.IsCompleted());
  // The request alone did not complete the task during the three frames above; the screen becoming
  // wider than tall does.
  Engine::Screen::SetResolution(1920, 1080);  // the device turned
  engine.Frames(2);
  EXPECT_TRUE(turn.IsCompleted());
  EXPECT_EQ(called, 1);
  // The lock on one landscape side is lifted once the turn is done.
  EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::AutoRotation);
}

// Exists to run the coroutine from ChangeToPortrait, which needs a behaviour to start it, unlike
// the task that ChangeToLandscape returns.
class Host : public Engine::Behaviour {
 public:
  Host() = default;
  Host(const Host& other) = default;
};

TEST_F(UtilityTest, PortraitCallsBackOnceTheScreenIsTall) {
  Engine::Screen::SetResolution(1920, 1080);
  Engine::OrientationDriver::SetTurnFrames(1000);
  Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
  int called = 0;
  Host* host = Engine::GameObject::Create("host")->AddComponent<Host>();
  host->StartCoroutine(Utility::ChangeToPortrait([&] { ++called; }));
  EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::Portrait);
  engine.Frames(3);
  EXPECT_EQ(called, 0);
  Engine::Screen::SetResolution(1080, 1080);  // square counts as portrait
  engine.Frames(2);
  EXPECT_EQ(called, 1);
}

TEST_F(UtilityTest, ATurnThatNeverHappensEndsAfterItsBound) {
  Engine::Screen::SetResolution(1080, 1920);
  // The driver's 1000 frames lie beyond the 400 the test waits, so the screen cannot turn in time
  // and only the function's own limit can end the task.
  Engine::OrientationDriver::SetTurnFrames(1000);
  Engine::LogCapture log;
  int called = 0;
  Engine::Task<> never = Utility::ChangeToLandscape(Engine::ScreenOrientation::LandscapeLeft, [&] { ++called; });
  EXPECT_EQ(Engine::Screen::orientation(), Engine::ScreenOrientation::LandscapeLeft);
  EXPECT_TRUE(engine.FramesUntil([&] { return never.IsCompleted(); }, 400));
  // The callback runs even though the screen never turned, so a caller that continues from it is
  // not left waiting.
  EXPECT_EQ(called, 1);
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "did not turn to landscape"));
}

TEST_F(UtilityTest, AfterLandscapeTheScreenFollowsTheDeviceOnlyToTheSidesAllowed) {
  Engine::Screen::SetResolution(1080, 1920);
  Engine::Task<> turn = Utility::ChangeToLandscape(Engine::ScreenOrientation::LandscapeLeft, {});
  ASSERT_TRUE(engine.FramesUntil([&] { return turn.IsCompleted(); }, 10));
  EXPECT_EQ(Engine::Screen::width(), 1920);
  // The steps build on one another, so their order matters: each starts from the rotation setting
  // and orientation the one before left, and the fourth needs the free rotation set by the third.
  struct Step {
    const char* what;
    std::function<void()> act;
    Engine::DeviceOrientation held;
    Engine::ScreenOrientation shown;
  } steps[] = {
      {"landscape locked: portrait is not followed", {}, Engine::DeviceOrientation::Portrait,
       Engine::ScreenOrientation::LandscapeLeft},
      {"the other landscape side is", {}, Engine::DeviceOrientation::LandscapeRight,
       Engine::ScreenOrientation::LandscapeRight},
      {"free rotation follows portrait", [] { Utility::ChangeToAutoRotate({}); }, Engine::DeviceOrientation::Portrait,
       Engine::ScreenOrientation::Portrait},
      {"but never upside down", {}, Engine::DeviceOrientation::PortraitUpsideDown, Engine::ScreenOrientation::Portrait},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.act) s.act();
    Engine::OrientationDriver::Hold(s.held);
    engine.Frames(1);
    EXPECT_EQ(Engine::Screen::shownOrientation(), s.shown);
  }
  EXPECT_EQ(Engine::Screen::width(), 1080) << "portrait again";
}

}  // namespace
}  // namespace Plimora
