// RoomVisit: the place round's step into one room of a studio room list. It joins the list's first
// room (the Tandem studio's on the red team); once the room's scene has settled under its session it
// prints "visit: <scene> entered", checks that the player stands at one of the scene's spawn points,
// closes a panel the place opened over the go-out button, takes its picture, and goes out by the go-out button of the overlay, confirming its question, until
// the town is back ("visit: <scene> left"). Plain object owned by the place round; main thread,
// between frames (a tap runs frames of its own).
#pragma once

#include <string>

namespace Engine {
class Transform;
}

namespace Plimora::Headless {

class Screenshots;

class RoomVisit {
 public:
  // Missed: a miss that does not end the visit (why() names it).
  enum class Outcome { Running, Missed, Back, Failed };

  // Taps the join button of the first cell under the shown list's items root; false, with why(),
  // when there is no cell or its join button stays off.
  bool Join(Engine::Transform* itemsRoot, bool tandem);
  bool Active() const { return leg_ != Leg::Idle; }
  // While Active: steps the visit of the room's scene.
  Outcome Step(bool settled, Screenshots* screenshots);
  const std::string& why() const { return why_; }

 private:
  enum class Leg { Idle, Joining, GoingOut, Confirming, Leaving };

  Outcome Enter();
  bool PlayerAtASpawnPoint() const;
  Outcome Fail(std::string why);

  static constexpr int kMostFrames = 6000;

  Leg leg_ = Leg::Idle;
  std::string scene_;
  std::string why_;
  int frames_ = 0;
};

}  // namespace Plimora::Headless
