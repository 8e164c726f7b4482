/*
 * Drives a walking player through the town's stores, then the county town, then the campus, a
 * little further on each call. In the town Step picks the work from leg_ and the store index
 * next_; while the round is away, StepRoom drives the visit that is out instead. Joining a room
 * leaves the store's name and entrance index behind, from which Resume picks the round up when the
 * town is back. Misses are counted by Fail, and a fatal one ends the round through Finish. One
 * StickSteer does the walking on foot, so a leg that hands the player over to a door or stairs
 * lifts it first.
 */
#include "apps/plimora/PlaceVisit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>
#include <string>

#include "apps/plimora/Screenshots.h"
#include "apps/plimora/TownRoute.h"
#include "apps/plimora/WalkingPlayer.h"
#include "engine/core/Objects.h"
#include "engine/physics/Collider.h"
#include "plimora/avatar/PlayerController.h"
#include "engine/ui/UIDriver.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/games/PlaygroundType.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/IndoorChangeFloorBase.h"
#include "plimora/world/IntoTivra.h"
#include "plimora/world/OLULobbyUI.h"
#include "plimora/world/MiboTownIndoor.h"
#include "plimora/world/MiboTownStore.h"
#include "plimora/world/TriggerArea.h"

namespace Plimora::Headless {
namespace {

// Within this of its spawn point the player has landed where the indoor puts it.
constexpr float kVisitLandingReach = 1.5f;

// Height is left out, so a player standing a little above or below the point still counts as near:
// 3 apart in x and 4 in z gives 5 whatever y is.
float VisitFlatDistance(Engine::Vector3 a, Engine::Vector3 b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

bool PlaceVisit::Step() {
  if (leg_ == Leg::Done) return true;
  if (leg_ == Leg::Start) return Begin();
  // This comes before the other work because an open talk holds the joystick. Steps spent on it
  // return before frames_ is raised, so they don't use up the place's time.
  if (TapTalkAway()) return false;
  // A name here means the round went into a room, and the refs in stores_ belong to the town that
  // was left; they must be collected again before stores_[next_] is used.
  if (!resumeStore_.empty()) return Resume();
  if (next_ >= stores_.size()) return StepCounty();
  if (!stores_[next_]) return Fail("the store went", true);
  // One allowance covers the whole place, from the walk to its front until it is left. It starts
  // again at the next place, on joining a room and on coming back from one.
  if (++frames_ > kMostFramesAPlace) {
    const bool in = leg_ == Leg::ToWayOut || leg_ == Leg::Leaving;
    return Fail(in ? "not left in time" : "not entered in time", true);
  }
  if (leg_ == Leg::ToFront || leg_ == Leg::ToDoor) return StepOutside();
  return StepInside();
}

void PlaceVisit::CollectStores() {
  stores_.clear();
  for (MiboTownStore* store : Engine::FindObjectsOfType<MiboTownStore>())
    if (store->enterTriggerCollider && store->outdoorSpawnPoint() && store->_indoorBlueprint) stores_.emplace_back(store);
  // Kind first, then name, gives an order that does not hang on how the search returns the stores.
  // Resume needs this: it sorts the remade town's list again and carries on from the index it
  // finds there.
  std::stable_sort(stores_.begin(), stores_.end(), [](const auto& a, const auto& b) {
    if (a->_indoorType != b->_indoorType) return a->_indoorType < b->_indoorType;
    return a->gameObject()->name() < b->gameObject()->name();
  });
}

// Needs the store's indoor to exist, which both callers check first. Clearing listShown_ makes the
// first entrance begin with the walk to it.
void PlaceVisit::CollectEntrances() {
  entrances_.clear();
  listShown_ = false;
  for (PlaygroundType* entrance : stores_[next_]->indoorScript()->GetComponentsInChildren<PlaygroundType>())
    entrances_.emplace_back(entrance->gameObject());
}

// The shop's clerk greets while its mission is open: the greeting holds the joystick and covers the
// screen until tapped. A tap a while later again if the first one did not take.
bool PlaceVisit::TapTalkAway() {
  NPCDialogUI* talk = NPCDialogUI::Current();
  if (!talk || !talk->gameObject()->activeInHierarchy()) {
    talkFrames_ = 0;
    return false;
  }
  // Taps fall on steps 0, 60, 120 and so on while the talk stays open. The counter goes back to
  // zero once it closes, so the next talk is tapped on its first step.
  if (talkFrames_++ % 60 == 0 && talk->_panelButton) {
    std::printf("visit: %s's talk tapped away\n", talk->_nameText ? talk->_nameText->text().c_str() : "an NPC");
    std::fflush(stdout);
    Engine::UIDriver::Click(talk->_panelButton->gameObject());
  }
  return true;
}

bool PlaceVisit::Begin() {
  CollectStores();
  if (stores_.empty()) return Fail("the town has no store to walk into", true);
  next_ = 0;
  leg_ = Leg::ToFront;
  way_.clear();
  return false;
}

bool PlaceVisit::StepOutside() {
  MiboTownStore* store = stores_[next_].get();
  const std::string& name = store->gameObject()->name();
  MiboTownStore* inside = MiboTownStore::CurrentEnteredStore();
  // The door may take the player on either outdoor leg, so this is tested before any steering.
  // Lifting the finger keeps the stick from pushing on during the move inside.
  if (inside == store || store->IsMoving()) {
    steer_.Lift();
    leg_ = Leg::Entering;
    return false;
  }
  // Another store's door took the player, so the planned way no longer starts from where the
  // player is.
  if (inside) return Fail(("walked into " + inside->gameObject()->name() + " on the way").c_str(), true);
  if (leg_ == Leg::ToFront) {
    // An empty way_ is the sign that no plan has been made for this store; Begin and NextPlace
    // clear it, so the way is planned once, from where the player then stands.
    if (way_.empty()) {
      const PlayerController* walker = WalkingPlayer();
      if (!walker) return Fail("no player", true);
      // The store's own door may be crossed: going in early is going in.
      way_ = TownRoute::Plan(walker->transform()->position(), store->outdoorSpawnPoint()->position(),
                             [store](const Engine::Collider& collider) {
                               return collider.transform()->IsChildOf(store->transform()) ||
                                      collider.transform() == store->transform();
                             });
      wayPoint_ = 0;
      if (way_.empty()) return Fail(("no way on foot to " + name).c_str(), true);
    }
    if (Follow(0.5f)) leg_ = Leg::ToDoor;
    return false;
  }
  // Reaching the centre changes nothing by itself: the leg ends when the store reports the entry,
  // seen at the top of a later step.
  if (steer_.Toward(store->enterTriggerCollider->bounds().center, 0.1f) == StickSteer::Outcome::NoStick)
    return Fail("no joystick, player or camera", true);
  return false;
}

bool PlaceVisit::Follow(float reach) {
  // A point already reached passes straight on to the next within the same step, so the walk does
  // not pause at corners. Points on the way use a reach of 0.6, and only the last uses the
  // caller's.
  while (wayPoint_ < way_.size()) {
    const bool last = wayPoint_ + 1 == way_.size();
    const StickSteer::Outcome outcome = steer_.Toward(way_[wayPoint_], last ? reach : 0.6f);
    if (outcome == StickSteer::Outcome::NoStick) {
      Fail("no joystick, player or camera", true);
      return false;
    }
    if (outcome == StickSteer::Outcome::Moving) return false;
    ++wayPoint_;
  }
  return true;
}

bool PlaceVisit::StepInside() {
  MiboTownStore* store = stores_[next_].get();
  const std::string& name = store->gameObject()->name();
  const bool inside = MiboTownStore::CurrentEnteredStore() == store;
  if (leg_ == Leg::Entering) {
    // The store's own routine is still bringing the player in; the indoor is judged after it ends.
    if (store->IsMoving()) return false;
    if (!inside || !store->indoorScript()) return Fail("the door led nowhere", true);
    std::printf("visit: %s entered\n", name.c_str());
    std::fflush(stdout);
    // The landing is checked before any steering indoors, while the player still stands where the
    // store put it.
    CheckIndoor();
    if (screenshots_) screenshots_->Take("place-" + name);
    FindStairs();
    CollectEntrances();
    entrance_ = 0;
    leg_ = Leg::Floors;
    return false;
  }
  if (leg_ == Leg::Floors) return StepFloors();
  if (leg_ == Leg::Entrances) return StepEntrances();
  if (leg_ == Leg::ToWayOut) {
    // The way out has taken the player, or already put it outside. Either way the stick is let go
    // and the Leaving leg waits for the routine to end.
    if (!inside || store->IsMoving()) {
      steer_.Lift();
      leg_ = Leg::Leaving;
      return false;
    }
    const MiboTownIndoor* indoor = store->indoorScript();
    if (!indoor || !indoor->_exitTriggerCollider) return Fail("the indoor has no way out", true);
    if (steer_.Toward(indoor->_exitTriggerCollider->transform()->position(), 0.1f) == StickSteer::Outcome::NoStick)
      return Fail("no joystick, player or camera", true);
    return false;
  }
  // Leaving: out once the store's routine has put the player back at its front.
  if (store->IsMoving()) return false;
  std::printf("visit: %s left\n", name.c_str());
  std::fflush(stdout);
  NextPlace();
  return false;
}

// Both misses here are counted without ending the round, since the floors and the way out can
// still be tried. With no player found the distance check is passed over.
void PlaceVisit::CheckIndoor() {
  MiboTownStore* store = stores_[next_].get();
  const MiboTownIndoor* indoor = store->indoorScript();
  if (!indoor->SpawnPoint()) {
    Fail("the indoor has no spawn point", false);
    return;
  }
  const PlayerController* walker = WalkingPlayer();
  if (walker && VisitFlatDistance(walker->transform()->position(), indoor->SpawnPoint()->position()) > kVisitLandingReach)
    Fail("the player did not land at the spawn point", false);
}

void PlaceVisit::FindStairs() {
  stairs_.clear();
  stair_ = 0;
  // The two flags are shared by all the stairs, so they must be down before the first walk;
  // StepFloors lowers them again after each change.
  climbing_ = climbed_ = false;
  const MiboTownIndoor* indoor = stores_[next_]->indoorScript();
  for (IndoorChangeFloorBase* changer : indoor->GetComponentsInChildren<IndoorChangeFloorBase>()) {
    // The handlers capture this and only set flags; StepFloors does the work later, outside the
    // event.
    changer->OnMoveFinishedFloorEvent.Add([this] { climbed_ = true; });
    for (TriggerArea* stairs : changer->GetComponentsInChildren<TriggerArea>()) {
      stairs->OnTriggerEnterEvent.Add([this] { climbing_ = true; });
      stairs_.emplace_back(stairs);
    }
  }
  // With stairs at heights 0 and 3, the lower are walked into first and then the upper, which
  // takes the player up and back down to the floor it came in on.
  std::stable_sort(stairs_.begin(), stairs_.end(), [](const auto& a, const auto& b) {
    return a->transform()->position().y < b->transform()->position().y;
  });
}

bool PlaceVisit::StepFloors() {
  // A place without stairs passes through here on its first step.
  if (stair_ >= stairs_.size()) {
    leg_ = Leg::Entrances;
    return false;
  }
  TriggerArea* stairs = stairs_[stair_].get();
  if (!stairs) return Fail("the stairs went", true);
  // Steering goes on until the trigger reports the player. After that the finger stays up until
  // the floer change is reported finished, so the stick does not work against the move.
  if (!climbing_) {
    const auto* volume = stairs->GetComponent<Engine::Collider>();
    if (!volume) return Fail("stairs without a volume", true);
    if (steer_.Toward(volume->bounds().center, 0.1f) == StickSteer::Outcome::NoStick)
      return Fail("no joystick, player or camera", true);
    return false;
  }
  steer_.Lift();
  if (!climbed_) return false;
  std::printf("visit: %s floor by %s\n", stores_[next_]->gameObject()->name().c_str(), stairs->gameObject()->name().c_str());
  std::fflush(stdout);
  climbing_ = climbed_ = false;
  ++stair_;
  return false;
}

namespace {

// The room list the entrance opens, while it is shown.
TivraLobbyUI* VisitShownTivraList() {
  auto* panel = UI::PlimoraUIManager::Instance().FindUI<OLULobbyUI>();
  // The panel can exist with its list hidden, so the list must also be active in the scene to
  // count as shown.
  return panel && panel->tivraLobbyUI && panel->tivraLobbyUI->gameObject()->activeInHierarchy()
             ? panel->tivraLobbyUI.get()
             : nullptr;
}

TandemLobbyUI* VisitShownTandemList() {
  auto* panel = UI::PlimoraUIManager::Instance().FindUI<OLULobbyUI>();
  return panel && panel->tandemLobbyUI && panel->tandemLobbyUI->gameObject()->activeInHierarchy()
             ? panel->tandemLobbyUI.get()
             : nullptr;
}

// The shown list's cells and close button, or none while no list is shown.
template <class TList>
std::optional<std::pair<int, Engine::GameObject*>> VisitListState(TList* list) {
  if (!list || !list->_itemsRoot || !list->_closeButton) return std::nullopt;
  return std::pair{list->_itemsRoot->childCount(), list->_closeButton->gameObject()};
}

}  // namespace

bool PlaceVisit::StepEntrances() {
  if (entrance_ >= entrances_.size()) {
    leg_ = Leg::ToWayOut;
    return false;
  }
  Engine::GameObject* entrance = entrances_[entrance_].get();
  if (!entrance) return Fail("the entrance went", true);
  // The component on the entrance tells which of the two lists to watch, and later whether a team
  // has to be chosen before joining.
  const bool tivra = entrance->GetComponent<IntoTivra>() != nullptr;
  const auto state = tivra ? VisitListState(VisitShownTivraList()) : VisitListState(VisitShownTandemList());
  if (!listShown_) {
    // A list that is open but has no cells yet is treated like a closed one: the walk towards the
    // entrance goes on until there is a room to count.
    if (!state || state->first == 0) {
      if (steer_.Toward(entrance->transform()->position(), 0.3f) == StickSteer::Outcome::NoStick)
        return Fail("no joystick, player or camera", true);
      return false;
    }
    steer_.Lift();
    std::printf("visit: %s %s lists %d rooms\n", stores_[next_]->gameObject()->name().c_str(), entrance->name().c_str(),
                state->first);
    std::fflush(stdout);
    listShown_ = true;
    Engine::Transform* items = tivra ? VisitShownTivraList()->_itemsRoot.get() : VisitShownTandemList()->_itemsRoot.get();
    if (room_.Join(items, !tivra)) {
      // The name and index are kept instead of refs, because the town is made anew while the round
      // is in the room.
      resumeStore_ = stores_[next_]->gameObject()->name();
      resumeEntrance_ = entrance_;
      frames_ = 0;
      return false;
    }
    // A room that can't be joined is a miss, not the end: the list is closed, and listShown_ stays
    // up until it has gone.
    Fail(room_.why().c_str(), false);
    Engine::UIDriver::Click(state->second);
    return false;
  }
  // The next entrance waits for the list to vanish. Otherwise the old list could be taken for the
  // one the next entrance opens.
  if (state) return false;  // closing
  listShown_ = false;
  ++entrance_;
  return false;
}

bool PlaceVisit::StepCounty() {
  if (!countyStarted_) {
    countyStarted_ = true;
    county_.Start();
  }
  // Once the county visit is no longer active the same step goes on to the campus, and once that
  // is over too, to Finish.
  if (!county_.Active()) return StepCampus();
  return CountyOutcome(county_.Step(true, screenshots_));
}

bool PlaceVisit::StepCampus() {
  if (!campusStarted_) {
    campusStarted_ = true;
    campus_.Start();
  }
  if (!campus_.Active()) return Finish();
  return CampusOutcome(campus_.Step(true, screenshots_));
}

// A miss is counted and the visit carries on; only Failed gives true and ends the round.
// CountyOutcome follows the same rule.
bool PlaceVisit::CampusOutcome(CampusVisit::Outcome outcome) {
  switch (outcome) {
    case CampusVisit::Outcome::Missed: return Fail(campus_.why().c_str(), false);
    case CampusVisit::Outcome::Failed: return Fail(campus_.why().c_str(), true);
    default: return false;
  }
}

bool PlaceVisit::CountyOutcome(CountyVisit::Outcome outcome) {
  switch (outcome) {
    case CountyVisit::Outcome::Missed: return Fail(county_.why().c_str(), false);
    case CountyVisit::Outcome::Failed: return Fail(county_.why().c_str(), true);
    default: return false;
  }
}

// Whichever visit is away gets the step, with the room as the last choice. When the room reports
// Back this returns false, InRoom turns false, and Step goes on in Resume.
bool PlaceVisit::StepRoom(bool settled) {
  if (county_.Away()) return CountyOutcome(county_.Step(settled, screenshots_));
  if (campus_.Away()) return CampusOutcome(campus_.Step(settled, screenshots_));
  switch (room_.Step(settled, screenshots_)) {
    case RoomVisit::Outcome::Missed: return Fail(room_.why().c_str(), false);
    case RoomVisit::Outcome::Failed: return Fail(room_.why().c_str(), true);
    default: return false;
  }
}

bool PlaceVisit::Resume() {
  CollectStores();
  const auto found = std::find_if(stores_.begin(), stores_.end(),
                                  [this](const auto& store) { return store->gameObject()->name() == resumeStore_; });
  // The exchange empties resumeStore_ while its old value goes into the message.
  if (found == stores_.end()) return Fail(("the town came back without " + std::exchange(resumeStore_, {})).c_str(), true);
  next_ = static_cast<std::size_t>(found - stores_.begin());
  // The town may settle before the store has taken the player back inside.
  MiboTownStore* store = found->get();
  if (MiboTownStore::CurrentEnteredStore() != store || store->IsMoving() || !store->indoorScript()) {
    // Step returns into here before its own count, so this wait keeps count itself, from the zero
    // set when the room was joined.
    if (++frames_ <= kMostFramesAPlace) return false;
    resumeStore_.clear();
    return Fail("came back from the room outside the lobby", true);
  }
  resumeStore_.clear();
  CollectEntrances();
  // After a room joined from entrance 0 the round goes on with 1. With two entrances, coming back
  // from 1 gives 2, the list's size, and StepEntrances turns to the way out. The floors are not
  // walked again.
  entrance_ = resumeEntrance_ + 1;
  leg_ = Leg::Entrances;
  frames_ = 0;
  return false;
}

void PlaceVisit::NextPlace() {
  ++next_;
  leg_ = Leg::ToFront;
  way_.clear();
  frames_ = 0;
}

// The return value is meant to be passed on as Step's own: false lets the round go on after a
// miss, true ends it. The text in why is used before the call returns, so a temporary string's
// c_str() will do.
bool PlaceVisit::Fail(const char* why, bool fatal) {
  ++failures_;
  const char* place = next_ < stores_.size() && stores_[next_] ? stores_[next_]->gameObject()->name().c_str()
                      : countyStarted_                        ? "HarlinPromotionTown"
                                                              : "town";
  std::printf("visit: FAIL: %s: %s\n", place, why);
  std::fflush(stdout);
  if (!fatal) return false;
  return Finish();
}

// Lifts the finger first, so a round that ends in mid-walk does not leave the stick pushed. With
// leg_ at Done, further calls to Step return true and print nothing.
bool PlaceVisit::Finish() {
  steer_.Lift();
  std::printf("visit: done, %d failed\n", failures_);
  std::fflush(stdout);
  leg_ = Leg::Done;
  return true;
}

}  // namespace Plimora::Headless
