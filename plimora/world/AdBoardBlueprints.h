// AdBoardBlueprints: the town's free-coin ad board, "Blueprints/Places/AdBoard": a screen on two posts
// and the range in which its "Advertisement" button is offered (AdvertisementInteraction). Register
// once at start; main thread.
#pragma once

namespace Plimora {

class AdBoardBlueprints {
 public:
  static constexpr const char* kAdBoard = "Blueprints/Places/AdBoard";

  static void Register();
};

}  // namespace Plimora
