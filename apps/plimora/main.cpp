// The headless client: boots the engine, opens the preference store, loads the start scene and runs
// frames until it is told to stop (SIGINT, SIGTERM, --frames N, or the app quitting), printing the
// scenes it passes and the UI it shows whenever that changes, and the number of players of the
// session it is in whenever that changes. A headless user plays the phone: it grants permissions,
// answers the first-run questions, signs in in the lobby and goes through the town into the
// downtown. --show-popup TEXT opens a common popup with the text in the first scene, prints the UI
// tree it shows and stops. --visit-screens has the user walk through every built screen once the
// lobby is in, then stop (failing when one did not open). --visit-places has the user walk from the
// town into each of its places and back, then stop (failing when one was missed). --screenshots DIR writes a PNG of each
// screen it passes (Screenshots); --window shows the frames in a desktop window, plays the sound
// through the desktop's sound device and takes its mouse, wheel and keys as the phone's touches and keys.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/text/TextSettings.h"
#include "engine/window/AudioOutput.h"
#include "engine/window/DesktopWindow.h"
#include "apps/plimora/AvatarSightPrinter.h"
#include "apps/plimora/HeadlessUser.h"
#include "apps/plimora/PlayerCountPrinter.h"
#include "apps/plimora/Screenshots.h"
#include "plimora/backend/PlimoraChangeServerPopup.h"
#include "plimora/campus/ChangeSeatPop.h"
#include "plimora/campus/ZurIduzScene.h"
#include "plimora/companions/aichat/AIChatBlueprints.h"
#include "plimora/core/BuiltinResources.h"
#include "plimora/core/IntroScene.h"
#include "plimora/core/RuntimeDebugPopup.h"
#include "plimora/games/BumpyraceScene.h"
#include "plimora/games/GamesBlueprints.h"
#include "plimora/games/TugOfWarScene.h"
#include "plimora/core/Utility.h"
#include "plimora/avatar/AvatarAnimationGroup.h"
#include "plimora/lobby/AppVersionData.h"
#include "plimora/lobby/AssetDownloadUI.h"
#include "plimora/media/PlimoraUIWriteYoutubeURLPopup.h"
#include "plimora/media/MiboWebView.h"
#include "plimora/media/VideoReport.h"
#include "plimora/lobby/LobbyBlueprints.h"
#include "plimora/lobby/MiboLobbyScene.h"
#include "plimora/lobby/TutorialBlueprints.h"
#include "plimora/media/TivraShortsBlueprints.h"
#include "plimora/photo/MiboPhotoUI.h"
#include "plimora/photo/emoji/GlimmetUI.h"
#include "plimora/photo/emoji/GlimmetTables.h"
#include "plimora/world/DialogNPCTalkContents.h"
#include "plimora/world/TownTalkAssets.h"
#include "plimora/lobby/PhoneAuthUI.h"
#include "plimora/lobby/PlimoraUIAdPermissionResultPopup.h"
#include "plimora/lobby/SignUpPhoneAuthUIController.h"
#include "plimora/lobby/SignUpTermsUI.h"
#include "plimora/lobby/TermsUIBase.h"
#include "plimora/space/SpaceBlueprints.h"
#include "plimora/editing/TownWarpBlueprint.h"
#include "plimora/editing/MiboHomeScene.h"
#include "plimora/media/MediaRoomScene.h"
#include "plimora/editing/TownDecorateBlueprints.h"
#include "plimora/floorplan/TwinHomeBlueprints.h"
#include "plimora/session/SessionManagerUI.h"
#include "plimora/session/SessionNetworkPrefabs.h"
#include "plimora/social/FriendMemoManager.h"
#include "plimora/social/SocialBlueprints.h"
#include "plimora/social/TalkBoardBlueprints.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/ui/PanelBlueprints.h"
#include "plimora/ui/UITreeText.h"
#include "plimora/world/SpecialNPCBlueprints.h"
#include "plimora/world/HarlinInteractionPopup.h"
#include "plimora/world/StudioBlueprints.h"
#include "plimora/world/TownSignBlueprints.h"
#include "plimora/education/EducationBlueprints.h"
#include "plimora/education/RoadEducationTownScene.h"
#include "plimora/world/WAirPopup.h"
#include "plimora/editing/GroundBlueprints.h"
#include "plimora/world/WeatherBlueprints.h"
#include "plimora/world/DownTownScene.h"
#include "plimora/world/HarlinEducationTownScene.h"
#include "plimora/world/HarlinPromotionTownScene.h"
#include "plimora/world/MiboTownScene.h"
#include "plimora/world/TandemScene.h"
#include "plimora/world/TivraScene.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;
void OnSignal(int) { stopRequested = 1; }

struct Options {
  long frames = -1;  // run until stopped
  int frameRate = 30;
  const char* popupText = nullptr;
  bool visitScreens = false;
  bool visitPlaces = false;
  const char* screenshots = nullptr;
  bool window = false;
};

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--frames" && i + 1 < argc) {
      o.frames = std::strtol(argv[++i], nullptr, 10);
    } else if (a == "--fps" && i + 1 < argc) {
      o.frameRate = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--show-popup" && i + 1 < argc) {
      o.popupText = argv[++i];
    } else if (a == "--visit-screens") {
      o.visitScreens = true;
    } else if (a == "--visit-places") {
      o.visitPlaces = true;
    } else if (a == "--screenshots" && i + 1 < argc) {
      o.screenshots = argv[++i];
    } else if (a == "--window") {
      o.window = true;
    } else {
      std::fprintf(stderr,
                   "usage: plimora [--frames N] [--fps N] [--show-popup TEXT] [--visit-screens] [--visit-places]"
                   " [--screenshots DIR]"
                   " [--window]\n");
      return a == "--help" || a == "-h" ? false : false;
    }
  }
  return true;
}

// A session names its scene by build index, so the build order is the scene table's on every client:
// the start, transit and lobby scenes, then the table, whose places the built scenes take over.
void RegisterScenes() {
  Engine::SceneManager::Register(Plimora::IntroScene::kSceneName, &Plimora::IntroScene::BuildScene);
  Engine::SceneManager::Register("Through", [](Engine::Scene) {});
  Plimora::MiboLobbyScene::Register();
  for (std::string_view name : Plimora::Utility::SceneList()) Engine::SceneManager::Register(std::string(name), {});
  Plimora::MiboTownScene::Register();
  Plimora::DownTownScene::Register();
  Plimora::RoadEducationTownScene::Register();
  Plimora::MiboHomeScene::Register();
  Plimora::MediaRoomScene::Register();
  Plimora::BumpyraceScene::Register();
  Plimora::TugOfWarScene::Register();
  // The studio's networked places, after the table on every client alike.
  Plimora::TivraScene::Register();
  Plimora::TandemScene::Register();
  Plimora::HarlinEducationTownScene::Register();
  Plimora::HarlinPromotionTownScene::Register();
  Plimora::ZurIduzScene::Register();
}

// Prints each scene as it loads and the UI tree whenever it has changed since the last print.
class Printer {
 public:
  void Begin() {
    Engine::SceneManager::sceneLoaded.Add([](Engine::Scene scene, Engine::LoadSceneMode) {
      std::printf("[scene] %s\n", scene.name().c_str());
    });
  }
  void AfterFrame(long frame) {
    std::string ui = Plimora::UI::UITreeText::Describe();
    if (ui == last_) return;
    std::printf("[ui] frame %ld\n%s", frame, ui.c_str());
    std::fflush(stdout);
    last_ = std::move(ui);
  }

 private:
  std::string last_;
};

// Once the first scene is in, a common popup with the text; its open movement runs before the print.
int ShowPopup(const char* text) {
  Engine::Tick();
  using namespace Plimora::UI;
  PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(text);
  if (!popup) return 1;
  popup->Show();
  for (int i = 0; i < 15; ++i) Engine::Tick();
  std::printf("%s", UITreeText::Describe().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) return 2;
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  if (Engine::Status opened = Engine::PlayerPrefs::Open(Engine::Application::persistentDataPath()); !opened.ok())
    Engine::Debug::LogError("plimora: the preference store did not open: " + opened.ToString());
  RegisterScenes();
  Plimora::Network::PlimoraChangeServerPopup::RegisterTemplate();
  Plimora::PlimoraUIAdPermissionResultPopup::RegisterTemplate();
  Plimora::AssetDownloadUI::RegisterTemplates();
  Plimora::PlimoraUIWriteYoutubeURLPopup::RegisterTemplate();
  Plimora::VideoReport::RegisterTemplate();
  Plimora::MiboWebView::RegisterTemplate();
  Plimora::BuiltinResources::Add();
  Plimora::DialogNPCTalkContents::RegisterType();
  Plimora::TermsUIBase::RegisterTemplate();
  Plimora::SignUpTermsUI::RegisterTemplate();
  Plimora::PhoneAuthUI::RegisterTemplate();
  Plimora::SignUpPhoneAuthUIController::RegisterTemplate();
  Plimora::AppVersionData::Register();
  Plimora::LobbyBlueprints::Register();
  Plimora::GlimmetTables::Register();
  Plimora::TutorialBlueprints::Register();
  Plimora::TownTalkAssets::Register();
  Plimora::AvatarAnimationGroup::Register();
  Plimora::UI::PanelBlueprints::Register();
  Plimora::GamesBlueprints::Register();
  ZARARezaz::SpaceBlueprints::Register();
  Plimora::TwinHomeBlueprints::Register();
  Plimora::TownWarpBlueprint::Register();
  Plimora::SessionManagerUI::RegisterTemplate();
  Plimora::SessionNetworkPrefabs::Register();
  Plimora::WeatherBlueprints::Register();
  Plimora::TownSignBlueprints::Register();
  Plimora::EducationBlueprints::Register();
  Plimora::WAirPopup::RegisterTemplate();
  Plimora::GroundBlueprints::Register();
  Plimora::StudioBlueprints::Register();
  Plimora::HarlinInteractionPopup::RegisterTemplates();
  Plimora::TalkBoardBlueprints::Register();
  Plimora::SocialBlueprints::Register();
  Plimora::ChangeSeatPop::RegisterTemplate();
  Plimora::FriendMemoManager::Register();
  Plimora::SpecialNPCBlueprints::Register();
  Plimora::TownDecorateBlueprints::Register();
  Plimora::GlimmetUI::RegisterBlueprints();
  Plimora::MiboPhotoUI::RegisterBlueprints();
  Plimora::TivraShortsBlueprints::Register();
  Plimora::AIChatBlueprints::Register();
#ifndef NDEBUG
  Plimora::RuntimeDebugPopup::RegisterBlueprint();
#endif
  // Texts are measured with the installed font, as they will be drawn.
  Engine::TextSettings::SetUseFont(true);
  Engine::Application::SetTargetFrameRate(options.frameRate);
  // The app runs in landscape: the phone is held sideways from the first frame.
  Engine::Screen::SetResolution(1920, 1080);
  Engine::Screen::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
  // Listening before the first scene loads, so that every scene gets its UI canvases.
  Plimora::UI::PlimoraUIManager::Instance().Forget();
  Printer printer;
  if (!options.popupText) printer.Begin();
  std::optional<Plimora::Headless::Screenshots> screenshots;
  std::string why;
  const bool shooting = !options.screenshots || screenshots.emplace(options.screenshots).Begin();
  if (!shooting || (options.window && !Engine::DesktopWindow::Open({}, why))) {
    if (!why.empty()) std::fprintf(stderr, "plimora: %s\n", why.c_str());
    Engine::PlayerPrefs::Close();
    return 2;
  }
  // Only a window is heard; a run without a sound device plays on in silence.
  if (options.window && !Engine::AudioOutput::Open(why)) Engine::Debug::LogWarning("plimora: " + why);
  Engine::SceneManager::LoadScene(Plimora::IntroScene::kSceneName);
  Engine::Debug::Log("plimora: started");
  if (options.popupText) {
    const int status = ShowPopup(options.popupText);
    Engine::AudioOutput::Close();
    Engine::DesktopWindow::Close();
    Engine::Shutdown();
    Engine::PlayerPrefs::Close();
    return status;
  }
  Plimora::Headless::AvatarSightPrinter sights;
  Plimora::Headless::HeadlessUser user;
  user.Begin();
  std::optional<Plimora::Headless::PlayerCountPrinter> players(std::in_place);
  players->Begin();
  if (options.visitScreens) user.VisitScreens(screenshots ? &*screenshots : nullptr);
  if (options.visitPlaces) user.VisitPlaces(screenshots ? &*screenshots : nullptr);

  const auto frameTime = std::chrono::duration<double>(1.0 / options.frameRate);
  auto next = std::chrono::steady_clock::now();
  for (long frame = 0; !stopRequested && !Engine::Application::quitRequested(); ++frame) {
    if (options.frames >= 0 && frame >= options.frames) break;
    Engine::Tick();
    printer.AfterFrame(frame);
    user.Step();
    sights.Step();
    next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameTime);
    std::this_thread::sleep_until(next);
  }
  if (!Engine::Application::quitRequested()) Engine::Application::Quit();
  // The users the shutdown takes away are no news.
  players.reset();
  Engine::AudioOutput::Close();
  Engine::DesktopWindow::Close();
  Engine::Shutdown();
  Engine::PlayerPrefs::Close();
  Engine::Debug::Log("plimora: stopped");
  return Engine::Application::exitCode();
}
