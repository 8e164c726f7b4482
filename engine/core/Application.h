// Application and Screen: what the app knows of its platform and device (platform, version, the
// persistent data folder, frame rate, reachability, pause, focus and quit, the screen and its sleep
// setting; Screen has a header of its own). Headless stand-ins whose values tests can set. Main
// thread only.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Screen.h"

namespace Engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsEditor };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
 public:
  static RuntimePlatform platform() { return platform_; }
  static void SetPlatform(RuntimePlatform p) { platform_ = p; }
  static bool isMobilePlatform();
  static const std::string& version() { return version_; }
  static void SetVersion(std::string v) { version_ = std::move(v); }
  static const std::string& identifier() { return identifier_; }
  // The persistent data folder: $PLIMORA_DATA_DIR, else ~/.local/share/plimora; created on first use.
  static const std::filesystem::path& persistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path path);
  // The read-only files shipped with the app (clips): $PLIMORA_STREAMING_ASSETS, else the folder
  // "StreamingAssets" beside the executable.
  static const std::filesystem::path& streamingAssetsPath();
  static void SetStreamingAssetsPath(std::filesystem::path path) { streamingAssetsPath_ = std::move(path); }
  static int targetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }
  static NetworkReachability internetReachability() { return reachability_; }
  static void SetInternetReachability(NetworkReachability r) { reachability_ = r; }
  static bool isPlaying() { return true; }
  static bool isFocused() { return focused_; }
  static bool isPaused() { return paused_; }

  // The platform's pause and focus notifications: every active behaviour hears them.
  static void Pause(bool paused);
  static void Focus(bool focused);
  // Asks the frame loop to stop; OnApplicationQuit runs on every active behaviour once.
  static void Quit(int exitCode = 0);
  static bool quitRequested() { return quitRequested_; }
  static int exitCode() { return exitCode_; }
  static void Reset();

 private:
  static inline RuntimePlatform platform_ = RuntimePlatform::LinuxPlayer;
  static inline std::string version_ = "1.0.0";
  static inline std::string identifier_ = "com.nq.plimora";
  static inline std::filesystem::path dataPath_;
  static inline std::filesystem::path streamingAssetsPath_;
  static inline int targetFrameRate_ = -1;
  static inline NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
  static inline bool focused_ = true, paused_ = false, quitRequested_ = false;
  static inline int exitCode_ = 0;
};

}  // namespace Engine
