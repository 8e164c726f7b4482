// RoadNameAddressErrorIconElementController: the minimap's error marks of a road-sign check: one
// (world position, error index) item per wrong sign, replaced as a whole by each check, and while the
// minimap is shown one mark per item, the skin's error icon in the error's colour. Owned by the
// minimap controller's GameObject; main thread only.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "plimora/ui/MinimapElement.h"
#include "plimora/ui/MinimapElementControllerBase.h"

namespace Plimora {

class RoadNameAddressErrorIconElementController : public UI::MinimapElementControllerBase {
 public:
  using ErrorItem = std::pair<Engine::Vector3, int>;
  static constexpr const char* kIconBlueprint = "Blueprints/UI/Minimap/RoadNameAddressErrorIcon";
  static constexpr const char* kIconSprite = "Sprites/UI/Icons/RoadNameAddressError";

  // Set in the scene: the mark's template (RegisterIconBlueprint makes the shipped one).
  Engine::Ref<UI::MinimapElement> _errorIconBlueprint;

  RoadNameAddressErrorIconElementController() = default;
  RoadNameAddressErrorIconElementController(const RoadNameAddressErrorIconElementController& other) = default;

  static void RegisterIconBlueprint();

  void UpdateMinimapElements(std::vector<ErrorItem> errorItems);
  void ClearMinimapElements() { UpdateMinimapElements({}); }
  void OnControllerShow() override;
  void OnControllerHide() override;

  const std::vector<ErrorItem>& ErrorItems() const { return items_; }
  bool IconsShown() const { return shown_; }
  // The marks on the minimap now, in the order of the items.
  const std::vector<Engine::Ref<UI::MinimapElement>>& Icons() const { return icons_; }

 private:
  void AddIcons();
  void RemoveIcons();

  std::vector<ErrorItem> items_;
  std::vector<Engine::Ref<UI::MinimapElement>> icons_;
  bool shown_ = false;
};

}  // namespace Plimora
