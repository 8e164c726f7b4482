// StartGameArgs: what NetworkRunner::StartGame is given, and StartGameResult: what its task completes
// with. Value types; main thread.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/realtime/ShutdownReason.h"

namespace Engine {

class NetworkSceneManagerDefault;

// Shared mode only: every client holds the state authority of what it spawns.
enum class GameMode : uint8_t { Shared = 0 };

struct StartGameArgs {
  Engine::GameMode GameMode = Engine::GameMode::Shared;
  std::string SessionName;
  int32_t Scene = -1;  // build index; the session's own scene wins for a joiner
  NetworkSceneManagerDefault* SceneManager = nullptr;  // none: scenes are reported, not loaded
  std::string CustomLobbyName;
  std::optional<int32_t> PlayerCount;
  std::map<std::string, int32_t> SessionProperties;
  std::string AccessToken;  // the signed-in user's backend access token; without it the start is refused
};

struct StartGameResult {
  bool Ok = false;
  Engine::ShutdownReason ShutdownReason = Engine::ShutdownReason::Ok;
  std::string ErrorMessage;
};

}  // namespace Engine
