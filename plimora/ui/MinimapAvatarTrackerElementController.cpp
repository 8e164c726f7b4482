/*
 * Builds the avatar markers at show and rebuilds the whole set when the session's avatars change.
 * OnControllerShow adds a tracker per avatar and records the avatar; Update compares that record
 * with the scene on a timer and, on a difference, runs hide and show in turn. Following the
 * avatars is left to the trackers.
 */
#include "plimora/ui/MinimapAvatarTrackerElementController.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "plimora/avatar/Player.h"
#include "plimora/core/Client.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/MinimapController.h"

namespace Plimora::UI {

bool MinimapAvatarTrackerElementController::IsSessionRunning() {
  SessionManager* sessions = SessionManager::GetInstance();
  return sessions && !sessions->IsShutdown();
}

void MinimapAvatarTrackerElementController::OnControllerShow() {
  lastUpdateTime = 0;
  if (!IsSessionRunning()) {
    Client* client = Client::GetInstance();
    if (client && client->Player()) AddTracker(myBlueprint.get(), client->Player()->transform());
    return;
  }
  const std::int32_t host = SessionManager::GetInstance()->HostUserSeqNo();
  for (SessionAvatarController* avatar : Engine::FindObjectsOfType<SessionAvatarController>()) {
    // Authority is tested first, so a player who is also the host gets the own marker. With host
    // 7, an avatar without authority takes the host template if its number is 7 and the other
    // template if it is 8.
    const MinimapAvatarTracker* blueprint = avatar->HasStateAuthority()         ? myBlueprint.get()
                                            : avatar->UserSeqNoValue() == host ? hostBlueprint.get()
                                                                                : otherBlueprint.get();
    AddTracker(blueprint, avatar->transform());
    // Recorded even if AddTracker made no marker; otherwise SameAvatars would find a difference at
    // each check and rebuild every time.
    sessionAvatarControllers.emplace_back(avatar);
  }
}

void MinimapAvatarTrackerElementController::OnControllerHide() {
  lastUpdateTime = 0;
  MinimapController* controller = MinimapController::Instance();
  for (const Engine::Ref<MinimapAvatarTracker>& tracker : minimapAvatarTrackers)
    if (tracker && controller) controller->RemoveElement(tracker.get());
  minimapAvatarTrackers.clear();
  sessionAvatarControllers.clear();
}

void MinimapAvatarTrackerElementController::Update() {
  MinimapController* controller = MinimapController::Instance();
  if (!controller || !controller->IsShow() || !IsSessionRunning()) return;
  lastUpdateTime += Engine::Time::deltaTime();
  // With the default interval of 1 s and frames of 0.4 s, the sum reaches 1.2 on the third frame;
  // it then restarts from 0 and the extra 0.2 is dropped.
  if (lastUpdateTime < updateInterval) return;
  lastUpdateTime = 0;
  if (SameAvatars()) return;
  // Hide has to come first: it clears both lists, to which show only appends.
  OnControllerHide();
  OnControllerShow();
}

bool MinimapAvatarTrackerElementController::SameAvatars() const {
  const std::vector<SessionAvatarController*> present = Engine::FindObjectsOfType<SessionAvatarController>();
  if (present.size() != sessionAvatarControllers.size()) return false;
  return std::all_of(sessionAvatarControllers.begin(), sessionAvatarControllers.end(), [&](const auto& recorded) {
    // An empty reference means a recorded avatar was destroyed and counts as a change. The lookup
    // catches a swap that leaves the size alone: recorded A and B against present B and C fails on
    // A.
    return recorded && std::find(present.begin(), present.end(), recorded.get()) != present.end();
  });
}

void MinimapAvatarTrackerElementController::AddTracker(const MinimapAvatarTracker* blueprint,
                                                       Engine::Transform* avatar) {
  MinimapController* controller = MinimapController::Instance();
  if (!controller) return;
  auto* tracker = static_cast<MinimapAvatarTracker*>(controller->AddElement(blueprint));
  if (!tracker) return;
  tracker->SetReferenceAvatarTransform(avatar);
  minimapAvatarTrackers.emplace_back(tracker);
}

}  // namespace Plimora::UI
