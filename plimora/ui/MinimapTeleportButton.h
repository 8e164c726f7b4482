// MinimapTeleportButton: a minimap marker that takes the player to a fixed place of the town: the
// open button teleports and closes the minimap, the locked one only says that the place is not open
// yet. Made from a template by the town's teleport element controller; owned by its GameObject;
// main thread only.
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/ui/MinimapElement.h"

namespace Plimora::UI {

class MinimapTeleportButton : public MinimapElement {
 public:
  static constexpr const char* kLockedMessage = "아직 열리지 않은 공간입니다.";
  static constexpr float kLockedToastSeconds = 3;

  // Set on the template; exactly one of them is shown.
  Engine::Ref<Engine::Button> openButton;
  Engine::Ref<Engine::Button> lockedButton;

  MinimapTeleportButton() = default;
  MinimapTeleportButton(const MinimapTeleportButton& other) = default;

  void Awake() override;
  void OnDestroy() override;

  void SetTeleportPosition(Engine::Vector3 worldPoint) { SyncPosition(worldPoint); }
  void SetLock(bool locked);

  void OnClickOpen();
  void OnClickLocked();

 private:
  static Engine::Task<> ShowLockedToast(Engine::Ref<Engine::Button> button);

  Engine::EventHandle _openHandle = 0;
  Engine::EventHandle _lockedHandle = 0;
};

}  // namespace Plimora::UI
