// CampusVisit: the place round's trip to the office campus: from the town it walks through the campus
// door to the grounds ("visit: NQ_R&D_Outside entered", its picture), through the security gate,
// which lets the dev user, an employee of the dev organisation, pass ("visit: NQ_R&D_Outside gate
// lets an employee through"), into the first floor and up the stairs of each floor to the fifth, each
// entered and left in turn with a picture, and back to the town by the campus HUD's exit button
// ("visit: NQ_R&D_5F left" once the town is back). Plain object owned by the place round; main
// thread, between frames.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "apps/plimora/StickSteer.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
}

namespace Plimora::Headless {

class Screenshots;

class CampusVisit {
 public:
  enum class Outcome { Running, Missed, Back, Failed };

  // From the town: sets off for the campus door.
  void Start();
  bool Active() const { return leg_ != Leg::Idle; }
  // Out of the town while the visit runs there: through the door, the town's round no longer steps it.
  bool Away() const;
  Outcome Step(bool settled, Screenshots* screenshots);
  const std::string& why() const { return why_; }

 private:
  enum class Leg { Idle, ToDoor, Arriving, AwaitingRecord, ToStairs, Climbing, Leaving };

  void Next(Leg leg);
  Outcome StepToDoor();
  // In the area's scene, under its session, with the screen at rest.
  bool InArea(const std::string& scene, bool settled) const;
  Outcome Arrive(Screenshots* screenshots);
  // Plans a way to the named object's trigger, then walks it; true once the player is near its end.
  bool WalkTo(const char* name, const Engine::GameObject* passable);
  // One step along the planned way, to its last point.
  void FollowWay();
  Outcome Leave();
  Outcome Fail(std::string why);

  static constexpr int kFinger = 7;
  static constexpr int kMostFramesALeg = 6000;

  StickSteer steer_{kFinger};
  Leg leg_ = Leg::Idle;
  std::size_t floor_ = 0;  // index of the area shown now in the round's list
  std::vector<Engine::Vector3> way_;
  std::size_t wayPoint_ = 0;
  std::string why_;
  int frames_ = 0;
};

}  // namespace Plimora::Headless
