// MinimapAvatarTrackerElementController: the avatar markers of the minimap: in a shared session one
// per networked avatar (the own, the host's and the others' from their templates), compared with the
// scene's avatars every second while shown; alone, one for the local player. Owned by the minimap
// controller's GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "plimora/session/SessionAvatarController.h"
#include "plimora/ui/MinimapAvatarTracker.h"
#include "plimora/ui/MinimapElementControllerBase.h"

namespace Plimora::UI {

class MinimapAvatarTrackerElementController : public MinimapElementControllerBase {
 public:
  // Set in the scene.
  Engine::Ref<MinimapAvatarTracker> hostBlueprint;
  Engine::Ref<MinimapAvatarTracker> myBlueprint;
  Engine::Ref<MinimapAvatarTracker> otherBlueprint;
  float updateInterval = 1.0f;

  MinimapAvatarTrackerElementController() = default;
  MinimapAvatarTrackerElementController(const MinimapAvatarTrackerElementController& other) = default;

  void OnControllerShow() override;
  void OnControllerHide() override;
  void Update() override;

  const std::vector<Engine::Ref<MinimapAvatarTracker>>& Trackers() const { return minimapAvatarTrackers; }

 private:
  static bool IsSessionRunning();
  bool SameAvatars() const;
  void AddTracker(const MinimapAvatarTracker* blueprint, Engine::Transform* avatar);

  std::vector<Engine::Ref<MinimapAvatarTracker>> minimapAvatarTrackers;
  std::vector<Engine::Ref<SessionAvatarController>> sessionAvatarControllers;
  float lastUpdateTime = 0;
};

}  // namespace Plimora::UI
