/*
 * Drives the start scene from its first frame to the lobby against a scripted backend and a test
 * clock, and checks where it waits, stops or goes on. The fixture registers the scene's builder
 * and an empty lobby, so arriving there is read from the active scene's name alone. Whatever a
 * test needs of preferences, platform, network and version reply has to be in place before
 * LoadIntro, which loads the scene and runs one frame. After that the tests move time on by
 * frames, with RunFor for a fixed span or TickUntil for a condition, and count the version
 * requests to see how far the start has come.
 */
#include "plimora/core/IntroScene.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/CloudDevice.h"
#include "engine/platform/NativePhone.h"
#include "engine/render/QualitySettings.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDriver.h"
#include "plimora/backend/BackendTesting.h"
#include "plimora/core/BuiltinResources.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/IntroLogo.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/core/NativeUtility.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/SoundManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/UIBlueprints.h"

namespace Plimora {
namespace {

using Network::Reply;
using namespace std::chrono_literals;

constexpr const char* kNewestPath = "Version/GetNewestVersionResource";
// Shown and Click put this in front of their argument, so tests name popups by their path below
// the canvas.
constexpr const char* kPopups = "IntroPopupCanvas/";

class IntroSceneTest : public Network::BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    Engine::Screen::SetResolution(1920, 1080);
    UI::UIBlueprints::Register();
    UI::PlimoraUIManager::Instance().Forget();
    Engine::SceneManager::Register(IntroScene::kSceneName, &IntroScene::BuildScene);
    // These scenes need no content: the tests only compare the name of the active scene.
    for (const char* name : {IntroScene::kLobbySceneName, "Through"}) Engine::SceneManager::Register(name, {});
  }

  // Stores the value that the start itself writes after the permission step, so the explanation,
  // the push question and the permission request are skipped.
  void NotFirstRun() { Engine::PlayerPrefs::SetString(IntroScene::kPermissionKey, "TRUE"); }
  // The three parts travel as separate integers and are joined with dots for display: 1, 0, 1 is
  // shown as 1.0.1.
  void ScriptNewest(int release, int major, int minor) {
    backend.Script(kNewestPath, Reply::Envelope(200, "success",
                                                {{"releaseVersionNo", release},
                                                 {"majorVersionNo", major},
                                                 {"minorVersionNo", minor},
                                                 {"assetList", nlohmann::ordered_json::array()}}));
  }
  // The token is issued before the scene loads, so the push wait can end early; without it the
  // start runs into its time bound.
  void LoadIntro() {
    if (withToken) Engine::CloudDevice::IssueToken("device-token-1");
    Engine::SceneManager::LoadScene(IntroScene::kSceneName);
    engine.Frames(1);
  }
  // Frames for this much of the test clock.
  void RunFor(double seconds) {
    // Whole frames are run, so the span can overshoot by up to a frame. Tests therefore keep a
    // margin around a limit, such as 0.9 s and then 0.2 s more around a wait of 1 s.
    const double end = Engine::Time::realtimeSinceStartupAsDouble() + seconds;
    while (Engine::Time::realtimeSinceStartupAsDouble() < end) engine.Frames(1);
  }
  bool InLobby() const { return Engine::SceneManager::GetActiveScene().name() == IntroScene::kLobbySceneName; }
  bool ReachesLobby() { return TickUntil([this] { return InLobby(); }, 10s); }
  // A popup under a hidden parent counts as not shown, and so does one that does not exist. A
  // false result therefore cannot tell hidden from missing.
  static bool Shown(const std::string& popup) {
    Engine::GameObject* found = Engine::UIDriver::Find(kPopups + popup);
    return found && found->activeInHierarchy();
  }
  static bool Click(const std::string& path) { return Engine::UIDriver::Click(kPopups + path); }
  // Counts every version request of the test so far, over several LoadIntro calls: a second start
  // brings the total to 2.
  std::size_t VersionRequests() const { return backend.Requests(kNewestPath).size(); }

  // The push wait ends at its bound with a warning, and only then is the version checked.
  void ExpectTheStartGoesOnWithoutPush(const char* warning) {
    // Has to exist before the load, so that a warning raised at any point of the start is
    // captured.
    Engine::LogCapture log;
    LoadIntro();
    // Measured from the load. A version request made by the end of this span would mean that the
    // start had not waited for the push services.
    RunFor(IntroScene::kCloudStartTimeoutSeconds);
    EXPECT_EQ(VersionRequests(), 0u) << "the version is checked after the push services";
    // A failed ASSERT leaves only this helper, not the test that called it; both callers make it
    // their last statement, so nothing runs on after a failure.
    ASSERT_TRUE(ReachesLobby());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, warning));
    EXPECT_EQ(VersionRequests(), 1u);
  }

  // LoadIntro reads this, so a test that wants no push token clears it before loading.
  bool withToken = true;
};

// The first differing part decides: 1.10.0 is ahead of 1.9.9 because 10 is greater than 9,
// although as text it would sort before it.
TEST_F(IntroSceneTest, VersionCompareIsPartByPartAsIntegers) {
  struct Case {
    const char* running;
    const char* newest;
    // Also true when the two cannot be compared. 1.2.3 against 1.3 passes although 2 is less than
    // 3, because 1.3 lacks a third part; a part too large for an integer passes as well. Leading
    // zeros do not count, so 1.02.0 equals 1.2.0.
    bool newestOrAhead;
  } cases[] = {
      {"1.2.3", "1.2.4", false},   {"1.10.0", "1.9.9", true},  {"2.0.0", "1.99.99", true},
      {"1.9.5", "1.10.0", false},  {"0.9.9", "1.0.0", false},  {"1.2.3", "1.2.3", true},
      {"1.02.0", "1.2.0", true},   {"1.2.3", "1.3", true},     {"1.2.3", "", true},
      // Texts that cannot be compared never stop the start.
      {"1.2", "1.2.4", true},      {"1.x.3", "1.2.4", true},   {"1.2.3", "1.2.3.4", true},
      {"1.2.3", "1.2.99999999999999999999", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.running) + " against " + c.newest);
    EXPECT_EQ(IntroScene::IsNewestVerison(c.running, c.newest), c.newestOrAhead);
  }
}

TEST_F(IntroSceneTest, TheStartShowsTheAppsNameOverItsPicturesFromTheFirstFrameToTheLobby) {
  // Added before the load, so that the pictures are there when the scene is built.
  ASSERT_TRUE(BuiltinResources::Add(PLIMORA_BUILTIN_RESOURCES));
  NotFirstRun();
  ScriptNewest(1, 0, 0);
  LoadIntro();
  // Gives null when the object is missing or hidden, or has no image or sprite, so a broken scene
  // fails the comparison instead of crashing the test.
  auto shownTexture = [](const std::string& path) -> std::shared_ptr<Engine::Texture2D> {
    Engine::GameObject* found = Engine::UIDriver::Find(path);
    auto* image = found && found->activeInHierarchy() ? found->GetComponent<Engine::Image>() : nullptr;
    return image && image->sprite() ? image->sprite()->texture() : nullptr;
  };
  const auto backdrop = Engine::Resources::Load<Engine::Texture2D>(IntroLogo::kBackdropPicture);
  // Without this check a missing picture would go unnoticed: null would equal the null that
  // shownTexture returns for an empty scene.
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ(shownTexture("IntroBackdrop/Picture"), backdrop);
  auto* logo = Engine::UIDriver::Find("IntroBackdrop/LogoBand/Logo");
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->GetComponent<Engine::Text>()->text(), IntroLogo::kText);
  // Then the start-up animation runs through the same pictures, the name over them.
  auto animation = [] {
    // The lookup is repeated on every call and gives null until the animation is visible, so the
    // lambda serves both as the wait condition and as the handle afterwards.
    LoadingUI* loading = LoadingUI::Instance();
    Engine::Transform* found = loading ? loading->transform()->Find("SceneMoveLoading/IntroLoadingAni") : nullptr;
    return found && found->gameObject()->activeInHierarchy() ? found : nullptr;
  };
  ASSERT_TRUE(TickUntil([&] { return animation() != nullptr; }, 10s));
  Engine::Image* first = animation()->Find("Image1")->GetComponent<Engine::Image>();
  ASSERT_NE(first->sprite(), nullptr);
  // Compares texture pointers, so the animation has to show the very texture loaded above, not a
  // second copy of the picture.
  EXPECT_EQ(first->sprite()->texture(), backdrop);
  EXPECT_NE(animation()->Find("LogoBand/Logo"), nullptr);
  EXPECT_TRUE(ReachesLobby());
}

// Follows one first run in its order: explanation, push question, permission request, version
// check, lobby. Then it loads the scene again to see that the stored results skip the questions.
TEST_F(IntroSceneTest, FirstRunExplainsAsksAndRequestsOnceThenLaterStartsGoStraightOn) {
  // Stored before the load because the start applies it; level 0 is a real setting and must not be
  // taken for a missing one.
  Engine::PlayerPrefs::SetInt(IntroScene::kQualityKey, 0);
  LoadIntro();
  EXPECT_EQ(Engine::Screen::sleepTimeout(), Engine::SleepTimeout::NeverSleep);
  EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 0);

  RunFor(0.9);
  EXPECT_FALSE(Shown("AccessRightPopUp")) << "the explanation waits 1 s";
  RunFor(0.2);
  ASSERT_TRUE(Shown("AccessRightPopUp"));
  EXPECT_TRUE(Shown("AccessRightPopUp/Box/AOSPopUp"));

  ASSERT_TRUE(Click("AccessRightPopUp/Box/AccessRightConfirmButton"));
  ASSERT_TRUE(Shown("AlertAgreePanel")) << "no platform version: the question is asked";
  // The phone is asked only after the push question has been answered, so the count is still zero
  // while the panel is open.
  EXPECT_EQ(Engine::NativePhone::PermissionRequestCount(), 0);
  ASSERT_TRUE(Click("AlertAgreePanel/Box/AgreeNoButton"));
  // A no to push is stored but does not end the sequence: both popups close and the permission
  // request follows.
  EXPECT_EQ(Engine::PlayerPrefs::GetString(CloudServicesManager::kPushBellKey), "N");
  EXPECT_FALSE(Shown("AlertAgreePanel"));
  EXPECT_FALSE(Shown("AccessRightPopUp"));
  ASSERT_TRUE(Engine::NativePhone::HasPendingPermissionRequest());

  // Held at the permission request: nothing further runs until the phone answers.
  RunFor(2);
  EXPECT_EQ(VersionRequests(), 0u);
  // The key is written only after the permission step ends; written earlier, it would mark a start
  // that was cut off here as already done.
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(IntroScene::kPermissionKey));
  // A refusal goes on like a grant.
  ASSERT_TRUE(Engine::NativePhone::AnswerPermissions({{std::string(NativeUtility::kStorageWritePermission), -1}}));
  ASSERT_TRUE(ReachesLobby());
  EXPECT_EQ(Engine::PlayerPrefs::GetString(IntroScene::kPermissionKey), "TRUE");
  // An ASSERT, because the next line dereferences the last request and needs one to exist.
  ASSERT_EQ(VersionRequests(), 1u);
  EXPECT_EQ(backend.LastRequest(kNewestPath)->Field("appTypeCode"), "1501");
  EXPECT_TRUE(CloudServicesManager::Instance()->IsInitialized());

  // Back at the start: the services that allow it are removed, the rest stay; no question again.
  SoundManager::Instance();
  LoadIntro();
  // The SoundManager was created just before the load, so null here shows that the start removed
  // it. GetInstance is used because it looks without creating a new one.
  EXPECT_EQ(SoundManager::GetInstance(), nullptr);
  EXPECT_NE(ResourceManager::GetInstance(), nullptr);
  EXPECT_NE(CloudServicesManager::GetInstance(), nullptr);
  ASSERT_TRUE(ReachesLobby());
  EXPECT_EQ(Engine::NativePhone::PermissionRequestCount(), 1);
  EXPECT_EQ(VersionRequests(), 2u);
}

// With release 13 the app's own question is left out: confirming the explanation stores Y and
// leads straight to the permission request. The platform and release are set before the load.
TEST_F(IntroSceneTest, NewerPlatformsAnswerThePushQuestionWithYes) {
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  Engine::NativePhone::SetReleaseVersion("13");
  LoadIntro();
  RunFor(1.1);
  ASSERT_TRUE(Click("AccessRightPopUp/Box/AccessRightConfirmButton"));
  EXPECT_FALSE(Shown("AlertAgreePanel"));
  EXPECT_EQ(Engine::PlayerPrefs::GetString(CloudServicesManager::kPushBellKey), "Y");
  EXPECT_TRUE(Engine::NativePhone::HasPendingPermissionRequest());
}

TEST_F(IntroSceneTest, APhoneThatNeverAnswersThePermissionRequestDoesNotHoldTheStart) {
  Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
  Engine::NativePhone::SetReleaseVersion("14");
  LoadIntro();
  RunFor(1.1);
  ASSERT_TRUE(Click("AccessRightPopUp/Box/AccessRightConfirmButton"));
  // The wait begins with the click, so one second short of its bound the start must still be held.
  // No answer is ever given, which leaves the timeout as the only way on to the lobby.
  RunFor(NativeUtility::kPermissionTimeoutSeconds - 1);
  EXPECT_EQ(VersionRequests(), 0u);
  ASSERT_TRUE(ReachesLobby());
  // Running out of time counts as a finished permission step too, so the next start does not ask
  // again.
  EXPECT_EQ(Engine::PlayerPrefs::GetString(IntroScene::kPermissionKey), "TRUE");
}

// The cases lie around a running version of 1.0.0: an equal or older newest release leads to the
// lobby, while 1.0.1 and 2.0.0 stop at the popup.
TEST_F(IntroSceneTest, TheNewestReleaseDecidesBetweenTheLobbyAndTheUpdatePopup) {
  struct Case {
    int release, major, minor;
    bool lobby;
  } cases[] = {{1, 0, 0, true}, {0, 9, 9, true}, {1, 0, 1, false}, {2, 0, 0, false}};
  NotFirstRun();
  // The store page is configuration: the device's settings file names another one here.
  const std::string json = R"({"productBaseUrl":")" + backend.BaseUrl() + R"(","developBaseUrl":")" +
                           backend.BaseUrl() + R"(","storePageUrl":"https://store.example.test/plimora"})";
  // Both base addresses in the file point at the test backend, so requests still arrive there
  // after the reload. The file has to be written before Reload reads it.
  ASSERT_TRUE(Engine::DataFolder(folder.path()).WriteFile(std::string(AppSettings::kFileName), json).ok());
  ASSERT_TRUE(AppSettings::Reload().ok());
  for (const Case& c : cases) {
    const std::string newest = std::to_string(c.release) + "." + std::to_string(c.major) + "." + std::to_string(c.minor);
    SCOPED_TRACE("running " + Engine::Application::version() + ", newest " + newest);
    ScriptNewest(c.release, c.major, c.minor);
    LoadIntro();
    if (c.lobby) {
      EXPECT_TRUE(ReachesLobby());
      continue;
    }
    ASSERT_TRUE(TickUntil([] { return Shown("VersionErrorPopUp"); }));
    // Waits on after the popup appears, to show that the start really stops and does not merely
    // pass the popup on its way to the lobby.
    RunFor(3);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), IntroScene::kSceneName) << "the start stops here";
    EXPECT_NE(Engine::UIDriver::Find(std::string(kPopups) + "VersionErrorPopUp/Box/Text")
                  ->GetComponent<Engine::Text>()
                  ->text()
                  .find("(최신버전: " + newest + ")"),
              std::string::npos);
    ASSERT_TRUE(Click("VersionErrorPopUp/Box/UpdateButton"));
    // Calling back() on an empty list is undefined, so this has to stop the test.
    ASSERT_FALSE(Engine::NativePhone::OpenedUrls().empty());
    EXPECT_EQ(Engine::NativePhone::OpenedUrls().back(), "https://store.example.test/plimora");
  }
}

// The token is available here, but the dependency check never finishes, so the bound on the
// services' own start is what ends the wait.
TEST_F(IntroSceneTest, PushServicesThatNeverStartDoNotHoldTheStart) {
  NotFirstRun();
  Engine::CloudDevice::HoldDependencyChecks(true);
  ExpectTheStartGoesOnWithoutPush("did not start");
}

// The opposite case: the services can start and only the token is missing, which is told apart by
// the text of the warning.
TEST_F(IntroSceneTest, APushTokenThatNeverComesDoesNotHoldTheStart) {
  NotFirstRun();
  withToken = false;
  ExpectTheStartGoesOnWithoutPush("no push token");
}

TEST_F(IntroSceneTest, WithoutANetworkTheStartStopsAtTheErrorPopupUntilARetryFindsOne) {
  NotFirstRun();
  Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
  LoadIntro();
  RunFor(1.1);
  ASSERT_TRUE(Shown("NetworkErrorPopUp"));
  RunFor(2);
  // Neither the version check nor the cloud services may begin before a network is found.
  EXPECT_EQ(VersionRequests(), 0u);
  EXPECT_FALSE(CloudServicesManager::Instance()->IsInitialized());

  Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  // The network is restored before the click, because the retry looks at the reachability again.
  ASSERT_TRUE(Click("NetworkErrorPopUp/Box/RetryButton"));
  ASSERT_TRUE(ReachesLobby());
  // Exactly one request: the blocked attempt sent none and the retry did not send two.
  EXPECT_EQ(VersionRequests(), 1u);
}

}  // namespace
}  // namespace Plimora
