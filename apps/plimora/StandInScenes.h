// StandInScenes: the scenes of the headless client that the app does not build yet. The lobby
// stand-in "MiboLobby" downloads the resource bundles, as the lobby does, and offers the way into the
// town once they are in; the town stand-in "MiboTown" opens the in-space overlay, as every space
// does. Registered once at start-up; main thread only.
#pragma once

namespace Plimora::Headless {

class StandInScenes {
 public:
  static constexpr const char* kLobbyCanvas = "LobbyCanvas";
  static constexpr const char* kEnterTownButton = "EnterTownButton";
  static constexpr const char* kTownSceneName = "MiboTown";

  static void Register();
};

}  // namespace Plimora::Headless
