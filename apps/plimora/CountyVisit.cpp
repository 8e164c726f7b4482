/*
 * Flies to the county town and back as a state machine, one frame's work per Step. ToShuttle,
 * Flying and Arriving lead there, ToBoard and Reading take turns for each entry of boards_, and
 * ToShuttleHome, FlyingHome and Landing lead back. The walking legs share TapWhenPicked and both
 * flights share Fly, which are tried again on each step until a tap lands. Missed reports a wrong
 * result but leaves the leg running, so the trip goes on; Failed ends it in Idle. In both cases
 * why_ holds the reason.
 */
#include "apps/plimora/CountyVisit.h"

#include <algorithm>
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
#include "engine/ui/Button.h"
#include "engine/ui/UIDriver.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/Client.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/ActionUIButton.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/HarlinInteractionPopup.h"
#include "plimora/world/HarlinPromotionInteraction.h"
#include "plimora/world/HarlinPromotionTownScene.h"
#include "plimora/world/InteractionModule.h"
#include "plimora/world/WAirInteraction.h"
#include "plimora/world/WAirPopup.h"

namespace Plimora::Headless {
namespace {

constexpr const char* kCountyTown = HarlinPromotionTownScene::kSceneName;
// Within this of the spawn point the player has landed where the town puts it.
constexpr float kCountyLandingReach = 1.5f;

void CountyPrint(const std::string& line) {
  std::printf("visit: %s %s\n", kCountyTown, line.c_str());
  std::fflush(stdout);
}

// Gives null when any link from client to module is missing, so the caller takes "no player yet"
// as "nothing picked".
const IInteraction* CountyPicked() {
  const Client* client = Client::GetInstance();
  const Player* player = client ? client->Player() : nullptr;
  const InteractionModule* module = player ? player->interactionModule.get() : nullptr;
  return module ? module->CurrentInteraction() : nullptr;
}

// The list can hold popups of other kinds, closed ones and hidden ones; the first that passes all
// three tests is returned, or null.
template <class T>
T* CountyOpenPopup() {
  for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups())
    if (auto* shown = dynamic_cast<T*>(popup.get()))
      if (!shown->IsClosed() && shown->gameObject()->activeInHierarchy()) return shown;
  return nullptr;
}

// Does not look at which scene is active; the Arriving leg tests that beside it.
bool CountySettledHere(bool settled) {
  if (!settled) return false;
  const SessionManager* sessions = SessionManager::GetInstance();
  const LoadingUI* loading = LoadingUI::Instance();
  return sessions && sessions->IsNetworkRunning() && !(loading && loading->NowLoading());
}

}  // namespace

void CountyVisit::Start() { Next(Leg::ToShuttle); }

CountyVisit::Outcome CountyVisit::Step(bool settled, Screenshots* screenshots) {
  // Away() is read while leg_ still holds the stuck leg; Fail sets it to Idle afterwards, which
  // would always give the first-half message.
  if (++frames_ > kMostFramesALeg) return Fail(Away() ? "not left in time" : "not entered in time");
  const std::string active = Engine::SceneManager::GetActiveScene().name();
  switch (leg_) {
    case Leg::ToShuttle:
    case Leg::ToShuttleHome: {
      auto* shuttle = Engine::FindObjectOfType<WAirInteraction>();
      if (!shuttle) return Fail("no shuttle stop");
      // Next has emptied way_, so the walk home gets its own plan, in the county town and from the
      // last board.
      if (way_.empty()) {
        const PlayerController* walker = WalkingPlayer();
        if (!walker) return Fail("no player");
        // Round the town's doors and volumes, into the stop's own reach.
        way_ = TownRoute::Plan(walker->transform()->position(), shuttle->transform()->position(),
                               [shuttle](const Engine::Collider& collider) {
                                 return collider.transform() == shuttle->transform() ||
                                        collider.transform()->IsChildOf(shuttle->transform());
                               });
        wayPoint_ = 0;
        if (way_.empty()) return Fail("no way on foot to the shuttle stop");
      }
      if (TapWhenPicked(*shuttle)) Next(leg_ == Leg::ToShuttle ? Leg::Flying : Leg::FlyingHome);
      return Outcome::Running;
    }
    case Leg::Flying:
      // The popup may need some frames to open and its button to take taps, so a false result just
      // means trying again on the next step.
      if (Fly("HarlinPromotionTownItem")) Next(Leg::Arriving);
      return Outcome::Running;
    case Leg::Arriving:
      if (active != kCountyTown || !CountySettledHere(settled)) return Outcome::Running;
      return Arrive(screenshots);
    case Leg::ToBoard:
    case Leg::Reading: return StepBoards();
    case Leg::FlyingHome:
      if (Fly("MyTownItem")) Next(Leg::Landing);
      return Outcome::Running;
    case Leg::Landing:
      if (active != "MiboTown") return Outcome::Running;
      CountyPrint("left");
      leg_ = Leg::Idle;
      return Outcome::Back;
    case Leg::Idle: break;
  }
  return Outcome::Running;
}

// wayPoint_ keeps its old value here. That does no harm to the board walks, which plan no way: see
// the test on way_.size() in TapWhenPicked.
void CountyVisit::Next(Leg leg) {
  leg_ = leg;
  frames_ = 0;
  way_.clear();
}

// The player walks the planned way, or at the target without one, until it picks the target, wherever
// in its reach that happens.
bool CountyVisit::TapWhenPicked(TownActionUICanvasButtonInteraction& target) {
  UI::ActionUIButton* button = target.ActionUIButton();
  // Being picked is not enough: the button must also be on screen, and until then the player keeps
  // walking.
  if (CountyPicked() != &target || !button || !button->gameObject()->activeInHierarchy()) {
    while (wayPoint_ + 1 < way_.size() && steer_.Toward(way_[wayPoint_], 0.6f) == StickSteer::Outcome::There) ++wayPoint_;
    // The last planned point gives way to the target's own position. With an empty way the test is
    // false whatever wayPoint_ holds, for example 4 + 1 < 0, so the boards are walked at in a
    // straight line.
    steer_.Toward(wayPoint_ + 1 < way_.size() ? way_[wayPoint_] : target.transform()->position(), 0);
    return false;
  }
  steer_.Lift();
  // A tap that does not land returns false, which leaves the leg as it is for another try.
  return Engine::UIDriver::Click(button->gameObject());
}

bool CountyVisit::Fly(const char* item) {
  auto* popup = CountyOpenPopup<WAirPopup>();
  if (!popup) return false;
  for (const auto& shown : popup->Items()) {
    if (!shown || shown->name() != item) continue;
    auto* button = shown->GetComponentInChildren<Engine::Button>();
    // The search ends at the first item of that name, even if its button cannot be tapped yet.
    return button && button->interactable() && Engine::UIDriver::Click(button->gameObject());
  }
  return false;
}

CountyVisit::Outcome CountyVisit::Arrive(Screenshots* screenshots) {
  CountyPrint("entered");
  boards_.clear();
  for (HarlinPromotionInteraction* board : Engine::FindObjectsOfType<HarlinPromotionInteraction>()) boards_.emplace_back(board);
  // Sorted by popupIndex, so the order of the visit does not depend on the order in which the
  // search finds the boards.
  std::ranges::sort(boards_, {}, [](const auto& board) { return board->popupIndex; });
  board_ = 0;
  // Moved on before the landing is checked, so that a Missed below still lets the next step walk
  // to the boards.
  Next(Leg::ToBoard);
  if (screenshots) screenshots->Take("place-" + std::string(kCountyTown));
  Engine::GameObject* spawn = Engine::GameObject::Find("SpawnSetting");
  const PlayerController* walker = WalkingPlayer();
  if (!spawn || !walker) {
    why_ = "no spawn point or no player";
    return Outcome::Missed;
  }
  const Engine::Vector3 at = spawn->transform()->position(), player = walker->transform()->position();
  // Distance on the ground, height left out: an offset of 0.9 and 1.2 gives 1.5, which still
  // counts as landed.
  if (std::hypot(at.x - player.x, at.z - player.z) <= kCountyLandingReach) return Outcome::Running;
  why_ = "the player did not land at the spawn point";
  return Outcome::Missed;
}

CountyVisit::Outcome CountyVisit::StepBoards() {
  if (board_ >= boards_.size()) {
    // An empty list also meets the test above, as 0 >= 0, and must not pass for a finished round.
    if (boards_.empty()) return Fail("no promotion board");
    Next(Leg::ToShuttleHome);
    return Outcome::Running;
  }
  HarlinPromotionInteraction* board = boards_[board_].get();
  // A board destroyed since Arrive shows up as a null reference.
  if (!board) return Fail("a board went");
  if (leg_ == Leg::ToBoard) {
    // Set without Next, so frames_ runs on: the walk to a board and the wait for its popup share
    // one limit of 6000 steps.
    if (TapWhenPicked(*board)) leg_ = Leg::Reading;
    return Outcome::Running;
  }
  auto* popup = CountyOpenPopup<HarlinInteractionPopup>();
  if (!popup) return Outcome::Running;
  const std::string expected = HarlinInteractionPopup::PopupName(board->popupIndex);
  // Copied before the click below, after which the popup may be gone.
  const std::string shown = popup->gameObject()->name();
  if (!popup->closeButton) return Fail("the popup of " + board->gameObject()->name() + " has no close button");
  // Closed before its name is judged, so that a wrong popup does not stay open over the walk to
  // the next board.
  Engine::UIDriver::Click(popup->closeButton->gameObject());
  ++board_;
  Next(Leg::ToBoard);
  // The popup is made from its template: its name begins with the template's.
  if (shown.rfind(expected, 0) == 0) {
    CountyPrint(boards_[board_ - 1]->gameObject()->name() + " opens " + expected);
    return Outcome::Running;
  }
  // board_ has already moved on, hence the - 1; the next step goes to the following board.
  why_ = boards_[board_ - 1]->gameObject()->name() + " opened " + shown + ", not " + expected;
  return Outcome::Missed;
}

// Lifts the finger first, so that a failed trip does not leave the player walking.
CountyVisit::Outcome CountyVisit::Fail(std::string why) {
  steer_.Lift();
  why_ = std::move(why);
  leg_ = Leg::Idle;
  return Outcome::Failed;
}

}  // namespace Plimora::Headless
