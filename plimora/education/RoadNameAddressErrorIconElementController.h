// RoadNameAddressErrorIconElementController: the minimap's error marks of a road-sign check: one
// mark per (world position, error index) item, replaced as a whole by each check, shown while the
// minimap is and removed when the town editor starts an edit. Owned by the minimap controller's
// GameObject; main thread only.
//
//   controller->UpdateMinimapElements({{sign->transform()->position(), errorIndex}});
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "plimora/education/RoadNameAddressErrorIcon.h"
#include "plimora/ui/MinimapElementControllerBase.h"

namespace Plimora {

class MiboTownEditor;

class RoadNameAddressErrorIconElementController : public UI::MinimapElementControllerBase {
 public:
  using ErrorItem = std::pair<Engine::Vector3, int>;
  static constexpr const char* kIconBlueprint = "Blueprints/UI/Minimap/RoadNameAddressErrorIcon";
  static constexpr const char* kIconSprite = "Sprites/UI/Icons/RoadNameAddressError";

  // Set in the scene: the mark's template (RegisterIconBlueprint makes the shipped one).
  Engine::Ref<RoadNameAddressErrorIcon> verifyRoadNameAddressBlueprint;

  RoadNameAddressErrorIconElementController() = default;
  RoadNameAddressErrorIconElementController(const RoadNameAddressErrorIconElementController& other)
      : MinimapElementControllerBase(other), verifyRoadNameAddressBlueprint(other.verifyRoadNameAddressBlueprint) {}

  // The shipped mark: the skin's error icon, white, tinted with each error's colour.
  static void RegisterIconBlueprint();

  void UpdateMinimapElements(const std::vector<ErrorItem>& errorItems);
  void ClearMinimapElements();
  void OnControllerShow() override;
  void OnControllerHide() override;

  // The marks on the minimap now, in the order of the items.
  const std::vector<Engine::Ref<RoadNameAddressErrorIcon>>& Icons() const { return verifyRoadNameAddresses; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowIcons(bool shown);

  std::vector<Engine::Ref<RoadNameAddressErrorIcon>> verifyRoadNameAddresses;
  // The editor listened to, which may go with its scene first.
  Engine::Ref<MiboTownEditor> _listenedEditor;
  Engine::EventHandle _editStartListener = 0;
};

}  // namespace Plimora
