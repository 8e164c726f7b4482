// PlaceVisit: the headless user's round of the town's places, in a fixed order (the indoor kinds'
// order): for each enterable store it walks from where it stands to the store's front on a way round
// everything else (TownRoute), through the door, checks the indoor it lands in (its spawn point, the
// player standing at it, its way out) and walks out through the way out. It prints "visit: <place>
// entered" and "visit: <place> left" for each, and in a place of two floors walks up its stairs and
// down again first, printing "visit: <place> floor by <stairs>" after each change, and in the studio
// lobby walks into each entrance, whose room list must show its rooms ("visit: <place> <entrance>
// lists <n> rooms") and joins its first room (RoomVisit), coming back to the lobby by the room's go-out
// button and going on with the next entrance; then it takes the shuttle to the county promotion town
// and back (CountyVisit) and walks through the campus door up the office campus's floors and back
// (CampusVisit); "visit: FAIL: <place>: <why>" for a miss, and
// "visit: done, <n> failed" at the end; a place that cannot be entered or left ends the round.
// With screenshots, one picture of each place once it has settled. Plain object owned by the
// headless user; main thread, between frames.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "apps/plimora/CampusVisit.h"
#include "apps/plimora/CountyVisit.h"
#include "apps/plimora/RoomVisit.h"
#include "apps/plimora/StickSteer.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
}

namespace Plimora {
class MiboTownStore;
class TriggerArea;
}

namespace Plimora::Headless {

class Screenshots;

class PlaceVisit {
 public:
  explicit PlaceVisit(Screenshots* screenshots) : screenshots_(screenshots) {}

  // Steps the round in the town; true once it has ended.
  bool Step();
  // Out of the town in a studio room or the county town the round went to: steps that visit; true
  // once the round has ended.
  bool InRoom() const { return room_.Active() || county_.Away() || campus_.Away(); }
  bool StepRoom(bool settled);
  int Failures() const { return failures_; }

 private:
  enum class Leg { Start, ToFront, ToDoor, Entering, Floors, Entrances, ToWayOut, Leaving, Done };

  bool Begin();
  // A talk a place's NPC opened is tapped away, as a person would; true while one is open.
  bool TapTalkAway();
  void CollectStores();
  void CollectEntrances();
  // Back from a room: the town was made anew, so the round finds its store and entrance again.
  bool Resume();
  bool StepOutside();
  bool StepInside();
  void CheckIndoor();
  // Finds the stairs of the indoor's floor changers, lowest first, and listens to them.
  void FindStairs();
  bool StepFloors();
  bool StepEntrances();
  // After the stores: the shuttle to the county town and back.
  bool StepCounty();
  bool CountyOutcome(CountyVisit::Outcome outcome);
  // After the county town: the campus and back.
  bool StepCampus();
  bool CampusOutcome(CampusVisit::Outcome outcome);
  void NextPlace();
  // Walks the planned way; true once its last point is reached.
  bool Follow(float reach);
  bool Fail(const char* why, bool fatal);
  bool Finish();

  static constexpr int kFinger = 9;
  static constexpr int kMostFramesAPlace = 6000;

  Screenshots* screenshots_;
  StickSteer steer_{kFinger};
  std::vector<Engine::Ref<MiboTownStore>> stores_;
  std::size_t next_ = 0;
  Leg leg_ = Leg::Start;
  std::vector<Engine::Ref<TriggerArea>> stairs_;
  std::size_t stair_ = 0;
  bool climbing_ = false;  // the stairs took the player; the move runs
  bool climbed_ = false;   // the move has ended
  std::vector<Engine::Ref<Engine::GameObject>> entrances_;
  std::size_t entrance_ = 0;
  bool listShown_ = false;
  int talkFrames_ = 0;
  RoomVisit room_;
  CountyVisit county_;
  bool countyStarted_ = false;
  CampusVisit campus_;
  bool campusStarted_ = false;
  std::string resumeStore_;  // set while the round is out in a room
  std::size_t resumeEntrance_ = 0;
  std::vector<Engine::Vector3> way_;
  std::size_t wayPoint_ = 0;
  int frames_ = 0;
  int failures_ = 0;
};

}  // namespace Plimora::Headless
