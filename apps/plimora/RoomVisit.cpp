/*
 * Takes the player from an open room list into its first room and back to the town, one leg per
 * stage. Join taps the way in and arms the visit; each Step then waits for the screen to allow the
 * next tap, returning Running until it does. The legs go from Joining through GoingOut and
 * Confirming to Leaving, and back to Idle on success or failure, which is what Active reads.
 * Outcomes go to the caller, with the reason for a miss in why_.
 */
#include "apps/plimora/RoomVisit.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "apps/plimora/Screenshots.h"
#include "apps/plimora/WalkingPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIDriver.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/OLU_GotoTownOrOutUI.h"
#include "plimora/world/TandemRoomCellUI.h"
#include "plimora/world/TandemScene.h"
#include "plimora/world/TandemScrollHandler.h"
#include "plimora/world/TivraRoomCellUI.h"
#include "plimora/world/TivraScene.h"

namespace Plimora::Headless {
namespace {

// Within this of a spawn point the player has landed where the room puts it.
constexpr float kRoomLandingReach = 1.5f;

// A button that is hidden or switched off is not tapped; callers wait, or give up, on a false.
bool RoomTappable(const Engine::Button* button) {
  return button && button->gameObject()->activeInHierarchy() && button->interactable();
}

void RoomPrint(const std::string& line) {
  std::printf("visit: %s\n", line.c_str());
  std::fflush(stdout);
}

// Searches the object and everything below it. A spawn object that lies too far off does not end
// the search, as its children are still tried. Offsets of 1 in x and 1 in z give 1.41 and pass;
// 1.1 and 1.1 give 1.56 and don't.
bool RoomNearSpawn(const Engine::Transform& at, Engine::Vector3 player) {
  if (at.gameObject()->name().find("Spawn") != std::string::npos) {
    const Engine::Vector3 p = at.position();
    const float dx = p.x - player.x, dz = p.z - player.z;
    if (std::sqrt(dx * dx + dz * dz) <= kRoomLandingReach) return true;
  }
  for (int i = 0; i < at.childCount(); ++i)
    if (RoomNearSpawn(*at.GetChild(i), player)) return true;
  return false;
}

// The close button of the panel that holds the object.
Engine::GameObject* RoomCloseButtonOver(Engine::GameObject* hit) {
  // Climbs from the object that was hit, so the innermost panel with an active close button is the
  // one chosen.
  for (Engine::Transform* at = hit->transform(); at; at = at->parent())
    if (Engine::Transform* close = at->Find("CloseButton"); close && close->gameObject()->activeInHierarchy())
      return close->gameObject();
  return nullptr;
}

}  // namespace

bool RoomVisit::Join(Engine::Transform* itemsRoot, bool tandem) {
  Engine::Transform* first = itemsRoot && itemsRoot->childCount() > 0 ? itemsRoot->GetChild(0) : nullptr;
  Engine::Button* join = nullptr;
  if (tandem) {
    auto* cell = first ? first->GetComponent<TandemRoomCellUI>() : nullptr;
    // The team is chosen before the join button is tested below, so the test sees the button as
    // that tap left it.
    if (cell && RoomTappable(cell->_redTeamButton.get())) Engine::UIDriver::Click(cell->_redTeamButton->gameObject());
    join = cell ? cell->Button() : nullptr;
  } else {
    auto* cell = first ? first->GetComponent<TivraRoomCellUI>() : nullptr;
    join = cell ? cell->Button() : nullptr;
  }
  // Failing here leaves leg_ at Idle, so the visit does not become active and the caller can close
  // the list.
  if (!RoomTappable(join)) {
    why_ = "the first room's join button is off";
    return false;
  }
  scene_ = tandem ? TandemScene::kSceneName : TivraScene::kSceneName;
  leg_ = Leg::Joining;
  frames_ = 0;
  Engine::UIDriver::Click(join->gameObject());
  return true;
}

RoomVisit::Outcome RoomVisit::Step(bool settled, Screenshots* screenshots) {
  // The count runs from the join until the town is back and is not reset on entering, so both
  // halves share the 6000 frames.
  if (++frames_ > kMostFrames) return Fail(leg_ == Leg::Joining ? "not entered in time" : "not left in time");
  const std::string active = Engine::SceneManager::GetActiveScene().name();
  if (leg_ == Leg::Joining) {
    if (active != scene_ || !settled) return Outcome::Running;
    const SessionManager* sessions = SessionManager::GetInstance();
    const LoadingUI* loading = LoadingUI::Instance();
    // The scene alone is not enough: its session must be running and the loading screen gone
    // before the landing is judged.
    if (!sessions || !sessions->IsNetworkRunning() || (loading && loading->NowLoading())) return Outcome::Running;
    return Enter();
  }
  if (leg_ == Leg::GoingOut) {
    auto* pair = Engine::FindObjectOfType<OLU_GotoTownOrOutUI>();
    if (!pair) return Fail("no go-out button");
    if (!RoomTappable(pair->GoOutButton())) return Outcome::Running;
    Engine::GameObject* goOut = pair->GoOutButton()->gameObject();
    // A panel the place opened over the button is closed first, as a person would.
    Engine::GameObject* hit = Engine::UIDriver::HitAt(Engine::UIDriver::ScreenCenter(goOut));
    // A hit on a child of the button, such as its label, counts as the button itself. Anything
    // else lies over it.
    if (hit && hit != goOut && !hit->transform()->IsChildOf(goOut->transform())) {
      if (Engine::GameObject* close = RoomCloseButtonOver(hit)) {
        Engine::UIDriver::Click(close);
        // The button is tested afresh on the next step, so panels lying one over another are
        // closed one at a time.
        return Outcome::Running;
      }
    }
    // The picture shows the place itself, once nothing lies over it: a character's scroll is shown
    // over the whole view for a while.
    for (const TandemScrollHandler* scroll : Engine::FindObjectsOfType<TandemScrollHandler>())
      if (scroll->IsShown()) return Outcome::Running;
    if (screenshots) screenshots->Take("place-" + scene_);
    Engine::UIDriver::Click(goOut);
    leg_ = Leg::Confirming;
    return Outcome::Running;
  }
  if (leg_ == Leg::Confirming) {
    for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups()) {
      auto* question = dynamic_cast<UI::PlimoraUICommonPopup*>(popup.get());
      if (!question || popup->IsClosed() || !RoomTappable(question->ConfirmButton())) continue;
      // The leg moves on before the tap, and the loop is left right after it, because the tap
      // changes the list being walked through. With no question ready yet, the leg stays and the
      // next step looks again.
      leg_ = Leg::Leaving;
      Engine::UIDriver::Click(question->ConfirmButton()->gameObject());  // closes it: the list changes
      break;
    }
    return Outcome::Running;
  }
  // The room counts as left when the town is the active scene again, not when the question is
  // confirmed.
  if (active != "MiboTown") return Outcome::Running;
  RoomPrint(scene_ + " left");
  leg_ = Leg::Idle;
  return Outcome::Back;
}

RoomVisit::Outcome RoomVisit::Enter() {
  RoomPrint(scene_ + " entered");
  // The leg moves on before the landing is checked, so a miss is reported once and the next step
  // still heads for the way out.
  leg_ = Leg::GoingOut;
  if (PlayerAtASpawnPoint()) return Outcome::Running;
  why_ = "the player did not land at a spawn point of " + scene_;
  return Outcome::Missed;
}

bool RoomVisit::PlayerAtASpawnPoint() const {
  const PlayerController* walker = WalkingPlayer();
  // With no player to be found, the landing counts as missed.
  if (!walker) return false;
  for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
    if (RoomNearSpawn(*root->transform(), walker->transform()->position())) return true;
  return false;
}

// Going back to Idle ends the visit, so the caller must read why() for the reason and not step it
// again.
RoomVisit::Outcome RoomVisit::Fail(std::string why) {
  why_ = std::move(why);
  leg_ = Leg::Idle;
  return Outcome::Failed;
}

}  // namespace Plimora::Headless
