// StudioWallBlueprint: the studio lobby's video wall as it stands in its place
// ("Blueprints/Places/Studio/VideoWall"): a framed screen whose media player loops the studio
// exhibition's first video exhibit (`StudioMiboMIRTScreen`) and the range in which the overlay offers
// its sound button (`ScreenInteraction`). Register once at start; main thread only.
#pragma once

namespace Plimora {

class StudioWallBlueprint {
 public:
  static constexpr const char* kVideoWall = "Blueprints/Places/Studio/VideoWall";

  static void Register();
};

}  // namespace Plimora
