/*
 * Turns a sphere query into one current interaction and a released tap into a door toggle. A pick
 * gathers the colliders that lead to an interaction, orders them by distance and gives
 * SetInteraction the first that passes the cone and wall tests, or null. A local tap becomes a
 * camera ray that InteractDoor sends out and follows here; a received ray enters at ReplayDoorTap
 * and follows the same path unsent.
 */
#include "plimora/world/InteractionModule.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/avatar/Player.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/editing/Door.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

namespace {

constexpr float kDegToRad = 0.017453292f;
// Lengths up to this count as zero, so that no direction is divided by them.
constexpr float kEpsilon = 0.00001f;

// Runs a start or finish of an interaction; false when it raised.
template <class F>
bool Guarded(F&& step, const char* what) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    Engine::Debug::LogException(std::string("InteractionModule: ") + what + ": " + error.what());
  } catch (...) {
    Engine::Debug::LogException(std::string("InteractionModule: ") + what + " failed");
  }
  return false;
}

// Where a tap was released this frame: the one finger lifted, or the mouse button let go.
std::optional<Engine::Vector2> ReleasedTap() {
  if (Engine::Input::touchCount() == 1) {
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    if (touch.phase == Engine::TouchPhase::Ended) return touch.position;
    return std::nullopt;
  }
  // The mouse counts only without a touch, so one release gives one tap; two or more fingers give
  // none.
  if (Engine::Input::touchCount() == 0 && Engine::Input::GetMouseButtonUp(0)) {
    const Engine::Vector3 mouse = Engine::Input::mousePosition();
    return Engine::Vector2(mouse.x, mouse.y);
  }
  return std::nullopt;
}

Door* DoorOf(const Engine::GameObject& hit) {
  if (Door* door = hit.GetComponentInParent<Door>()) return door;
  return hit.GetComponentInChildren<Door>();
}

}  // namespace

// One sender shared by all modules, created empty on first use.
InteractionModule::DoorRpcSender& InteractionModule::DoorRpc() {
  static DoorRpcSender sender;
  return sender;
}

IInteraction* InteractionModule::InteractionOf(const Engine::Collider& collider) {
  return collider.gameObject()->GetComponentInParent<IInteraction>();
}

void InteractionModule::UpdateInteraction() {
  // Leaves the current interaction alone: Pause and DeactivateModule have finished theirs, and one
  // set afterwards stays until picking resumes.
  if (_isPaused || !_canInteract) return;
  Engine::Physics::OverlapSphereNonAlloc(transform()->position(), _viewDistance, _overlaps, _targetLayerMask);
  IInteraction* current = CurrentInteraction();
  const bool currentIsFixed = dynamic_cast<IFixedInteraction*>(current) != nullptr;
  _hasInterationTargets.clear();
  for (Engine::Collider* collider : _overlaps) {
    IInteraction* found = InteractionOf(*collider);
    if (!found) continue;
    // Returns before the cone and wall tests, so a fixed interaction holds even behind the player.
    // The half-filled list is cleared by the next pick.
    if (currentIsFixed && found == current) return;  // a fixed interaction holds while it is in reach
    if (std::find(_hasInterationTargets.begin(), _hasInterationTargets.end(), collider) == _hasInterationTargets.end())
      _hasInterationTargets.push_back(collider);
  }
  SortCandidates();
  for (Engine::Collider* candidate : _hasInterationTargets) {
    if (IsInInteractRange(*candidate->transform()) && !IsTargetBlockedByWall(*candidate)) {
      SetInteraction(InteractionOf(*candidate));
      return;
    }
  }
  SetInteraction(nullptr);
}

// Nearest first; equal distances keep the query's order. Sorting by (distance, index) keeps it stable
// without the scratch buffer std::stable_sort would allocate each frame.
void InteractionModule::SortCandidates() {
  const Engine::Vector3 here = transform()->position();
  _ordered.clear();
  for (std::size_t i = 0; i < _hasInterationTargets.size(); ++i) {
    const float distance = Engine::Vector3::Distance(_hasInterationTargets[i]->transform()->position(), here);
    _ordered.emplace_back(distance, static_cast<std::uint32_t>(i));
  }
  // Distances 4, 2, 2 at indexes 0, 1, 2 sort to (2, 1), (2, 2), (4, 0).
  std::sort(_ordered.begin(), _ordered.end());
  // The query result is used up by now, so its storage takes the sorted list; the swap lets both
  // vectors keep their capacity.
  _overlaps.clear();
  for (const auto& entry : _ordered) _overlaps.push_back(_hasInterationTargets[entry.second]);
  _hasInterationTargets.swap(_overlaps);
}

void InteractionModule::SetInteraction(IInteraction* next) {
  IInteraction* current = CurrentInteraction();
  if (next == current) return;
  // Cleared before the finish runs, so a finish that throws leaves none current and the next one
  // is not started.
  _currentInteraction = nullptr;
  _currentOwner = nullptr;
  if (current && !Guarded([current] { current->OnFinshInteraction(); }, "finish")) return;
  if (!next) return;
  _currentInteraction = next;
  // The owner is what CurrentInteraction checks, so an interaction that is not a component reads
  // as none.
  _currentOwner = dynamic_cast<Engine::Component*>(next);
  if (!Guarded([next] { next->OnStartInteraction(); }, "start")) {
    _currentInteraction = nullptr;
    _currentOwner = nullptr;
  }
}

void InteractionModule::Pause() {
  _isPaused = true;
  SetInteraction(nullptr);
}

// Separate from the pause: a pick needs both flags to allow it, so Play does not undo this. Door
// taps heed only the pause.
void InteractionModule::DeactivateModule() {
  SetInteraction(nullptr);
  _canInteract = false;
}

bool InteractionModule::IsInInteractRange(const Engine::Transform& target) const {
  Engine::Vector3 direction = target.position() - transform()->position();
  const float length = direction.magnitude();
  direction = length > kEpsilon ? direction / length : Engine::Vector3::zero();
  // With 45 degrees the limit is cos 22.5 = 0.924: a target 22 degrees off (0.927) is in, one at
  // 23 (0.921) is out. A zero direction gives 0 and fails.
  return Engine::Vector3::Dot(direction, transform()->forward()) > std::cos(_playerFieldOfView * 0.5f * kDegToRad);
}

bool InteractionModule::IsTargetBlockedByWall(const Engine::Collider& target) const {
  if (target.gameObject()->layer() == kWallExemptLayer) return false;
  const Engine::Vector3 centre = target.bounds().center;
  const Engine::Vector3 here = transform()->position();
  // The ray starts above or below the player at the target's height and so runs level; a wall
  // lower than the target's centre does not block it.
  const Engine::Vector3 origin(here.x, centre.y, here.z);
  const Engine::Vector3 toTarget = centre - origin;
  const float length = toTarget.magnitude();
  // A target straight above or below leaves no level distance for a wall to stand in.
  if (length <= kEpsilon) return false;
  const int walls = Engine::LayerMask::GetMask(kWallLayerName);
  // The ray ends at the target's centre, so walls beyond it do not count; an empty mask means no
  // walls.
  return walls != 0 && Engine::Physics::Raycast(origin, toTarget / length, length, walls);
}

void InteractionModule::SendDoorRpc(const Engine::Ray& ray) const {
  const DoorRpcSender& sender = DoorRpc();
  SessionManager* sessions = SessionManager::GetInstance();
  if (!sender || !sessions || sessions->IsShutdown() || !sessions->GuestManager()) return;
  const Network::NetworkManager* network = Network::NetworkManager::GetInstance();
  sender(network ? network->UserSeqNo() : std::string(), ray.origin, ray.direction);
}

void InteractionModule::ReplayDoorTap(const std::string& senderUserSeqNo, const Engine::Ray& ray) {
  const Network::NetworkManager* network = Network::NetworkManager::GetInstance();
  const std::string own = network ? network->UserSeqNo() : std::string();
  // Without a network manager the own number is empty, so an empty sender counts as this device.
  if (senderUserSeqNo == own) return;  // the sender toggled its door already
  Client* client = Client::GetInstance();
  Player* player = client ? client->Player() : nullptr;
  if (InteractionModule* module = player ? player->interactionModule.get() : nullptr) module->InteractDoor(ray, false);
}

void InteractionModule::InteractDoor(const Engine::Ray& ray, bool canCallRpc) {
  // Sent before the search, so the others get the ray even if it meets no door here; each device
  // finds its own door.
  if (canCallRpc) SendDoorRpc(ray);
  std::vector<Engine::RaycastHit> hits = Engine::Physics::RaycastAll(ray);
  // The nearest door must come first, so the hits are put in order of distance from the ray's
  // start.
  std::stable_sort(hits.begin(), hits.end(), [&ray](const Engine::RaycastHit& a, const Engine::RaycastHit& b) {
    return Engine::Vector3::Distance(a.point, ray.origin) < Engine::Vector3::Distance(b.point, ray.origin);
  });
  for (const Engine::RaycastHit& hit : hits) {
    if (!hit.collider()) continue;
    if (Door* door = DoorOf(*hit.collider()->gameObject())) {
      door->Interact();  // hits without a door, a table in front, do not shield it
      return;
    }
  }
}

void InteractionModule::UpdateDoorInteraction() {
  if (_isPaused || Engine::SceneManager::GetActiveScene().name() != kDoorSceneName) return;
  const std::optional<Engine::Vector2> tap = ReleasedTap();
  if (!tap) return;
  Client* client = Client::GetInstance();
  Engine::Camera* camera = client && client->CameraController() ? client->CameraController()->camera() : nullptr;
  if (!camera) return;
  InteractDoor(camera->ScreenPointToRay(Engine::Vector3(tap->x, tap->y, 0)), true);
}

}  // namespace Plimora
