// MiboTownTeleportElementController: the teleport markers of the user's town on the minimap: one
// to a place that is always open, then one per barrier gate, locked until its zone is unlocked.
// Owned by the minimap controller's GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "plimora/ui/MinimapElementControllerBase.h"
#include "plimora/ui/MinimapTeleportButton.h"

namespace Plimora::UI {

class MiboTownTeleportElementController : public MinimapElementControllerBase {
 public:
  // Set in the scene: element 0 is always open, element i + 1 lies behind barrier gate i.
  std::vector<Engine::Vector3> _teleportPositions;
  Engine::Ref<MinimapTeleportButton> _teleportBuittonBlueprint;

  MiboTownTeleportElementController() = default;
  MiboTownTeleportElementController(const MiboTownTeleportElementController& other) = default;

  void OnControllerShow() override;
  void OnControllerHide() override;

  const std::vector<Engine::Ref<MinimapTeleportButton>>& TeleportButtons() const { return minimapTeleportButtons; }

 private:
  void AddButton(std::size_t positionIndex, bool locked);

  std::vector<Engine::Ref<MinimapTeleportButton>> minimapTeleportButtons;
};

}  // namespace Plimora::UI
