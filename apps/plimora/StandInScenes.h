// StandInScenes: the scenes of the headless client that the app does not build yet: the town
// stand-in "MiboTown" opens the in-space overlay, as every space does. Registered once at start-up;
// main thread only.
#pragma once

namespace Plimora::Headless {

class StandInScenes {
 public:
  static constexpr const char* kTownSceneName = "MiboTown";

  static void Register();
};

}  // namespace Plimora::Headless
