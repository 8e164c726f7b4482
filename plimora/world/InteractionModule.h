// InteractionModule: the player's choice, once a frame, of the one interaction in reach: the nearest
// interactive collider around the player that lies in the view cone and behind no wall. It finishes
// the previous interaction before starting the next, and an error in either never leaves it. Editors,
// tutorials and stores pause or deactivate it; in a home a released tap works the door under it and
// the session replays the tap on the other devices. Lives on the player's object; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "plimora/world/IInteraction.h"

namespace Engine {
class Collider;
class Transform;
}  // namespace Engine

namespace Plimora {

class InteractionModule : public Engine::Behaviour {
 public:
  static constexpr const char* kDoorSceneName = "MiboHome";
  static constexpr const char* kWallLayerName = "Wall";
  // Objects on this layer are never hidden by a wall.
  static constexpr int kWallExemptLayer = 10;

  // Sends a door tap to every device of the session: the sender's user number as text and the ray.
  using DoorRpcSender = std::function<void(const std::string& userSeqNo, Engine::Vector3 origin, Engine::Vector3 dir)>;

  // Set on the player object.
  float _playerFieldOfView = 45;  // full opening angle, degrees
  float _viewDistance = 5;
  int _targetLayerMask = ~0;  // every layer

  InteractionModule() = default;
  // A copy starts with nothing current.
  InteractionModule(const InteractionModule& other)
      : Engine::Behaviour(other),
        _playerFieldOfView(other._playerFieldOfView),
        _viewDistance(other._viewDistance),
        _targetLayerMask(other._targetLayerMask),
        _isPaused(other._isPaused),
        _canInteract(other._canInteract) {}

  // Null while none is current, also once the current one's object is gone.
  IInteraction* CurrentInteraction() const { return _currentOwner ? _currentInteraction : nullptr; }
  bool isPaused() const { return _isPaused; }
  bool CanInteract() const { return _canInteract; }

  // One pick; runs every frame while the object is active.
  void UpdateInteraction();
  // Finishes the current interaction and starts the next (null: none is current).
  void SetInteraction(IInteraction* next);
  void ForceInteraction(IInteraction* next) { SetInteraction(next); }
  // Stops picking; no interaction is current.
  void Pause();
  void Play() { _isPaused = false; }
  void ActivateModule() { _canInteract = true; }
  void DeactivateModule();

  // The target lies strictly inside the view cone (its own position is never inside).
  bool IsInInteractRange(const Engine::Transform& target) const;
  bool IsTargetBlockedByWall(const Engine::Collider& target) const;

  // Opens or closes the nearest door along the ray. canCallRpc first sends the ray to the other
  // devices of a running session that has a guest manager.
  void InteractDoor(const Engine::Ray& ray, bool canCallRpc);
  // In a home, a released tap works the door under it; the camera rig calls this each frame until a
  // drag turns it.
  void UpdateDoorInteraction();

  // Where the session's door call goes; none sends nothing and the door toggles only here.
  static void SetDoorRpcSender(DoorRpcSender sender) { DoorRpc() = std::move(sender); }
  // The receiving end of that call: the local player's module replays the tap without sending it
  // again, except on the device that sent it. senderUserSeqNo is the sender the session verified,
  // never the number the payload carries.
  static void ReplayDoorTap(const std::string& senderUserSeqNo, const Engine::Ray& ray);

  void Update() override { UpdateInteraction(); }

 private:
  static DoorRpcSender& DoorRpc();
  static IInteraction* InteractionOf(const Engine::Collider& collider);
  void SortCandidates();
  void SendDoorRpc(const Engine::Ray& ray) const;

  IInteraction* _currentInteraction = nullptr;
  Engine::Ref<Engine::Component> _currentOwner;  // the current interaction's component, to notice it is gone
  bool _isPaused = false;
  bool _canInteract = true;
  std::vector<Engine::Collider*> _hasInterationTargets;
  // Storage kept between frames: the query result and the sort keys.
  std::vector<Engine::Collider*> _overlaps;
  std::vector<std::pair<float, std::uint32_t>> _ordered;  // distance, query index
};

}  // namespace Plimora
