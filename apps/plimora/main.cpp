// The headless client: boots the engine, loads the first scene and runs frames until it is told to
// stop (SIGINT, SIGTERM, --frames N, or the app quitting). --show-popup TEXT opens a common popup
// with the text in the first scene, prints the UI tree it shows and stops.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "plimora/backend/PlimoraChangeServerPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/ui/UITreeText.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;
void OnSignal(int) { stopRequested = 1; }

struct Options {
  long frames = -1;  // run until stopped
  int frameRate = 30;
  const char* popupText = nullptr;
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
    } else {
      std::fprintf(stderr, "usage: plimora [--frames N] [--fps N] [--show-popup TEXT]\n");
      return a == "--help" || a == "-h" ? false : false;
    }
  }
  return true;
}

void RegisterScenes() {
  // The start scene; the real start-up flow arrives with the app core.
  Engine::SceneManager::Register("MiboIntro", [](Engine::Scene) { Engine::GameObject::Create("Intro"); });
}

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

  RegisterScenes();
  Plimora::Network::PlimoraChangeServerPopup::RegisterTemplate();
  Engine::Application::SetTargetFrameRate(options.frameRate);
  // Listening before the first scene loads, so that every scene gets its UI canvases.
  Plimora::UI::PlimoraUIManager::Instance().Forget();
  Engine::SceneManager::LoadScene("MiboIntro");
  Engine::Debug::Log("plimora: started");
  if (options.popupText) {
    const int status = ShowPopup(options.popupText);
    Engine::Shutdown();
    return status;
  }

  const auto frameTime = std::chrono::duration<double>(1.0 / options.frameRate);
  auto next = std::chrono::steady_clock::now();
  for (long frame = 0; !stopRequested && !Engine::Application::quitRequested(); ++frame) {
    if (options.frames >= 0 && frame >= options.frames) break;
    Engine::Tick();
    next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameTime);
    std::this_thread::sleep_until(next);
  }
  if (!Engine::Application::quitRequested()) Engine::Application::Quit();
  Engine::Shutdown();
  Engine::Debug::Log("plimora: stopped");
  return Engine::Application::exitCode();
}
