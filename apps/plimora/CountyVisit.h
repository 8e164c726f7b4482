// CountyVisit: the place round's trip to the county promotion town: from the town it walks to the
// shuttle stop, takes the shuttle to "HarlinPromotionTown" and, once the town has settled under its
// session, prints "visit: HarlinPromotionTown entered", checks that the player stands at its spawn
// point and takes its picture; then walks to each promotion board in the order of their popups, opens
// it with its button ("visit: HarlinPromotionTown <board> opens <popup>") and closes the popup, and
// takes the shuttle home ("visit: HarlinPromotionTown left" once the town is back). Plain object
// owned by the place round; main thread, between frames.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "apps/plimora/StickSteer.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Plimora {
class HarlinPromotionInteraction;
class TownActionUICanvasButtonInteraction;
}  // namespace Plimora

namespace Plimora::Headless {

class Screenshots;

class CountyVisit {
 public:
  enum class Outcome { Running, Missed, Back, Failed };

  // From the town: sets off for the shuttle stop.
  void Start();
  bool Active() const { return leg_ != Leg::Idle; }
  // Out of the town while the visit runs there.
  bool Away() const { return leg_ > Leg::ToShuttle && leg_ != Leg::Idle; }
  Outcome Step(bool settled, Screenshots* screenshots);
  const std::string& why() const { return why_; }

 private:
  enum class Leg { Idle, ToShuttle, Flying, Arriving, ToBoard, Reading, ToShuttleHome, FlyingHome, Landing };

  void Next(Leg leg);
  // Walks at the interaction until the player has picked it, then taps its button; true once tapped.
  bool TapWhenPicked(TownActionUICanvasButtonInteraction& target);
  // Picks the shown shuttle popup's destination item; true once tapped.
  bool Fly(const char* item);
  Outcome Arrive(Screenshots* screenshots);
  Outcome StepBoards();
  Outcome Fail(std::string why);

  static constexpr int kFinger = 8;
  static constexpr int kMostFramesALeg = 6000;

  StickSteer steer_{kFinger};
  Leg leg_ = Leg::Idle;
  std::vector<Engine::Ref<HarlinPromotionInteraction>> boards_;
  std::size_t board_ = 0;
  std::vector<Engine::Vector3> way_;  // to the shuttle stop
  std::size_t wayPoint_ = 0;
  std::string why_;
  int frames_ = 0;
};

}  // namespace Plimora::Headless
