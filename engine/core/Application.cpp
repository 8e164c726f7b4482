/*
 * Holds process-wide application state and tells active behaviours when it changes. The two folder
 * paths are resolved on first use and then kept, so later changes to the environment have no
 * effect on them. Pause, Focus and Quit store the new state before notifying, so a behaviour that
 * repeats the same call from its callback returns at once instead of recursing.
 */
#include "engine/core/Application.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine {

bool Application::isMobilePlatform() {
  return platform_ == RuntimePlatform::Android || platform_ == RuntimePlatform::IPhonePlayer;
}

const std::filesystem::path& Application::persistentDataPath() {
  if (dataPath_.empty()) {
    // A variable that is set but empty counts as unset.
    if (const char* dir = std::getenv("PLIMORA_DATA_DIR"); dir && *dir) {
      dataPath_ = dir;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
      dataPath_ = std::filesystem::path(home) / ".local" / "share" / "plimora";
    } else {
      dataPath_ = std::filesystem::temp_directory_path() / "plimora";
    }
    std::error_code ec;
    std::filesystem::create_directories(dataPath_, ec);
    if (ec) Debug::LogError("cannot create the data folder " + dataPath_.string() + ": " + ec.message());
  }
  return dataPath_;
}

// An empty path clears the stored one, so the next read resolves it from the environment again.
void Application::SetPersistentDataPath(std::filesystem::path path) {
  dataPath_ = std::move(path);
  std::error_code ec;
  if (!dataPath_.empty()) std::filesystem::create_directories(dataPath_, ec);
}

const std::filesystem::path& Application::streamingAssetsPath() {
  if (streamingAssetsPath_.empty()) {
    std::error_code ec;
    if (const char* dir = std::getenv("PLIMORA_STREAMING_ASSETS"); dir && *dir) {
      streamingAssetsPath_ = dir;
    } else if (auto exe = std::filesystem::read_symlink("/proc/self/exe", ec); !ec) {
      streamingAssetsPath_ = exe.parent_path() / "StreamingAssets";
    } else {
      streamingAssetsPath_ = std::filesystem::current_path(ec) / "StreamingAssets";
    }
  }
  return streamingAssetsPath_;
}

void Application::Pause(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  World::ForEachActiveBehaviour([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Application::Focus(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  World::ForEachActiveBehaviour([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void Application::Quit(int exitCode) {
  // The first request wins: a later call changes neither the exit code nor notifies again.
  if (quitRequested_) return;
  quitRequested_ = true;
  exitCode_ = exitCode;
  World::ForEachActiveBehaviour([](Behaviour& b) { b.OnApplicationQuit(); });
}

// Restores defaults without notifying behaviours, and leaves both folder paths as they are.
void Application::Reset() {
  platform_ = RuntimePlatform::LinuxPlayer;
  targetFrameRate_ = -1;
  reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
  focused_ = true;
  paused_ = false;
  quitRequested_ = false;
  exitCode_ = 0;
}

}  // namespace Engine
