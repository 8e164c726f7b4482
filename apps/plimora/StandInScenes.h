// StandInScenes: the scenes of the headless client that the app does not build yet: the stand-ins of
// the town "MiboTown" and of the downtown "DownTown" each show their title and open the in-space
// overlay, as every space does; the downtown's carries the downtown's own root. Registered once at
// start-up, after the scene table has fixed the build indexes; main thread only.
#pragma once

namespace Plimora::Headless {

class StandInScenes {
 public:
  static constexpr const char* kTownSceneName = "MiboTown";
  static constexpr const char* kDownTownSceneName = "DownTown";

  static void Register();
};

}  // namespace Plimora::Headless
