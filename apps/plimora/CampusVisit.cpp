/*
 * Runs the campus trip as a state machine, one frame's work per Step. leg_ says what is awaited,
 * and floor_ which entry of kCampusRound is meant. The walk to the door leads to Arriving; the
 * grounds then wait for the organisation record, and from there ToStairs and Climbing alternate up
 * to the last floor, where the exit button leads to Leaving and the town. Start must come first,
 * as Step walks nowhere in Idle. A failure ends the trip in Idle, with the reason in why_.
 */
#include "apps/plimora/CampusVisit.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "apps/plimora/Screenshots.h"
#include "apps/plimora/TownRoute.h"
#include "apps/plimora/WalkingPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UIDriver.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/campus/OrganizationManager.h"
#include "plimora/campus/ZurIduzInteractionBtnGroup.h"
#include "plimora/campus/ZurIduzProp.h"
#include "plimora/campus/ZurIduzSecurityGate.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/session/SessionManager.h"
#include "plimora/world/SceneChangeArea.h"

namespace Plimora::Headless {
namespace {

// The areas the round passes, in order: the grounds, then the floors by their stairs.
constexpr std::array<const char*, 6> kCampusRound = {"NQ_R&D_Outside", "NQ_R&D_1F", "NQ_R&D_2F",
                                                     "NQ_R&D_3F",      "NQ_R&D_4F", "NQ_R&D_5F"};
constexpr float kCampusReach = 0.6f;

void CampusPrint(const std::string& scene, const std::string& line) {
  std::printf("visit: %s %s\n", scene.c_str(), line.c_str());
  std::fflush(stdout);
}

// A null root matches nothing, so WalkTo can be given no passable object, as on the floors with
// stairs.
bool IsUnder(const Engine::Collider& collider, const Engine::GameObject* root) {
  return root && (collider.transform() == root->transform() || collider.transform()->IsChildOf(root->transform()));
}

}  // namespace

bool CampusVisit::Away() const {
  if (leg_ == Leg::ToDoor) return Engine::SceneManager::GetActiveScene().name() != "MiboTown";
  return leg_ != Leg::Idle;
}

void CampusVisit::Start() {
  floor_ = 0;
  Next(Leg::ToDoor);
}

// The emptied way makes the next walk plan afresh from where the player then stands, and the
// zeroed count gives the new leg its full kMostFramesALeg. wayPoint_ is set back when a way is
// planned.
void CampusVisit::Next(Leg leg) {
  leg_ = leg;
  frames_ = 0;
  way_.clear();
}

CampusVisit::Outcome CampusVisit::Step(bool settled, Screenshots* screenshots) {
  if (++frames_ > kMostFramesALeg) return Fail("the campus round stopped at " + std::string(kCampusRound[floor_]));
  switch (leg_) {
    case Leg::ToDoor: return StepToDoor();
    case Leg::Arriving:
    case Leg::Climbing:
      // On Climbing, floor_ has already been raised, so this waits for the area above the one just
      // left.
      if (!InArea(kCampusRound[floor_], settled)) return Outcome::Running;
      return Arrive(screenshots);
    case Leg::AwaitingRecord:
      // Only employees pass the gate, and the own record may still be on its way.
      if (OrganizationManager::Instance()->HasOrg()) Next(Leg::ToStairs);
      return Outcome::Running;
    case Leg::ToStairs: {
      const bool grounds = floor_ == 0;
      const char* target = grounds ? "ZurIduz/Entrance" : "ZurIduz/StairsUp";
      if (WalkTo(target, grounds ? Engine::GameObject::Find("ZurIduz/SecurityGate") : nullptr)) return Outcome::Running;
      // WalkTo returns false both when the portal has taken the player and when it cannot walk; it
      // writes why_ in the second case, which tells the two apart.
      if (!why_.empty()) return Fail(why_);
      // The walk ends in the portal, which moves the player on: on the grounds, through the gate.
      if (grounds) CampusPrint(kCampusRound[0], "gate lets an employee through");
      // Printed before floor_ goes up, so the line names the area being left.
      CampusPrint(kCampusRound[floor_], "left");
      ++floor_;
      Next(Leg::Climbing);
      return Outcome::Running;
    }
    case Leg::Leaving:
      if (Engine::SceneManager::GetActiveScene().name() != "MiboTown" || !settled) return Outcome::Running;
      CampusPrint(kCampusRound[floor_], "left");
      // Set directly, not through Next, as no leg follows; Active() is false from here on.
      leg_ = Leg::Idle;
      return Outcome::Back;
    case Leg::Idle: break;
  }
  return Outcome::Running;
}

CampusVisit::Outcome CampusVisit::StepToDoor() {
  if (Engine::SceneManager::GetActiveScene().name() != "MiboTown") {
    steer_.Lift();
    Next(Leg::Arriving);
    return Outcome::Running;
  }
  auto* prop = Engine::FindObjectOfType<ZurIduzProp>();
  Engine::GameObject* door = prop && prop->_zurIduzDoor ? prop->_zurIduzDoor->gameObject() : nullptr;
  if (!door) return Fail("no campus door in the town");
  const PlayerController* walker = WalkingPlayer();
  if (!walker) return Fail("no player");
  // Planned once per leg, on its first step. The door's own colliders are let through, because the
  // way has to end inside them.
  if (way_.empty()) {
    way_ = TownRoute::Plan(walker->transform()->position(), door->transform()->position(),
                           [door](const Engine::Collider& collider) { return IsUnder(collider, door); });
    wayPoint_ = 0;
    if (way_.empty()) return Fail("no way on foot to the campus door");
  }
  FollowWay();
  return Outcome::Running;
}

void CampusVisit::FollowWay() {
  // Points already within reach are skipped in one step, but the last one is kept as the goal:
  // with 3 points wayPoint_ stops at 2. Reach 0 then steers right up to that point, into the
  // portal. way_ must not be empty here.
  while (wayPoint_ + 1 < way_.size() && steer_.Toward(way_[wayPoint_], kCampusReach) == StickSteer::Outcome::There)
    ++wayPoint_;
  steer_.Toward(way_[wayPoint_], 0);
}

bool CampusVisit::InArea(const std::string& scene, bool settled) const {
  // The scene's name alone is not enough: the screen must have settled and the fade ended before
  // the area counts as entered.
  if (!settled || Engine::SceneManager::GetActiveScene().name() != scene || SceneChangeArea::IsFading()) return false;
  const SessionManager* sessions = SessionManager::GetInstance();
  const LoadingUI* loading = LoadingUI::Instance();
  // A missing session manager means not ready, while a missing loading screen means that nothing
  // is loading.
  return sessions && sessions->IsNetworkRunning() && !(loading && loading->NowLoading());
}

CampusVisit::Outcome CampusVisit::Arrive(Screenshots* screenshots) {
  steer_.Lift();
  const std::string scene = kCampusRound[floor_];
  CampusPrint(scene, "entered");
  if (screenshots) screenshots->Take("place-" + scene);
  // With six areas, index 0 waits for the record, 1 to 4 go on to the stairs, and at 5 the test 5
  // + 1 < 6 fails, so the visit leaves.
  if (floor_ == 0) {
    Next(Leg::AwaitingRecord);
  } else if (floor_ + 1 < kCampusRound.size()) {
    Next(Leg::ToStairs);
  } else {
    return Leave();
  }
  return Outcome::Running;
}

// Returns true while the player is still on the way, and false when the walk is over or
// impossible.
bool CampusVisit::WalkTo(const char* name, const Engine::GameObject* passable) {
  Engine::GameObject* target = Engine::GameObject::Find(name);
  const PlayerController* walker = WalkingPlayer();
  if (!target || !walker) {
    why_ = std::string("no ") + name + " in " + kCampusRound[floor_];
    return false;
  }
  if (way_.empty()) {
    way_ = TownRoute::Plan(walker->transform()->position(), target->transform()->position(),
                           [target, passable](const Engine::Collider& collider) {
                             return IsUnder(collider, target) || IsUnder(collider, passable);
                           });
    wayPoint_ = 0;
    if (way_.empty()) {
      why_ = std::string("no way on foot to ") + name + " in " + kCampusRound[floor_];
      return false;
    }
  }
  // The portal takes the player on as soon as it is stepped into.
  if (Engine::SceneManager::GetActiveScene().name() != kCampusRound[floor_] || SceneChangeArea::IsFading()) {
    // Lifted here so that the stick is not still held while the next area comes up.
    steer_.Lift();
    return false;
  }
  FollowWay();
  return true;
}

CampusVisit::Outcome CampusVisit::Leave() {
  ZurIduzInteractionBtnGroup* row = ZurIduzInteractionBtnGroup::Instance();
  if (!row || !row->exitButton) return Fail("the campus HUD has no exit button");
  Engine::UIDriver::Click(row->exitButton.get());
  Next(Leg::Leaving);
  return Outcome::Running;
}

// Taken by value because Step passes why_ itself: the copy exists before the member is
// overwritten.
CampusVisit::Outcome CampusVisit::Fail(std::string why) {
  steer_.Lift();
  why_ = std::move(why);
  leg_ = Leg::Idle;
  return Outcome::Failed;
}

}  // namespace Plimora::Headless
