// RoadNameAddressErrorIconElementController: the minimap's error marks of a road-sign check: one
// (world position, error index) item per wrong sign, replaced as a whole by each check and shown
// while the minimap is. So far the items and their visibility; the icon pictures come with the
// education towns' own work. Owned by the minimap controller's GameObject; main thread only.
#pragma once

#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "plimora/ui/MinimapElementControllerBase.h"

namespace Plimora {

class RoadNameAddressErrorIconElementController : public UI::MinimapElementControllerBase {
 public:
  using ErrorItem = std::pair<Engine::Vector3, int>;

  RoadNameAddressErrorIconElementController() = default;
  RoadNameAddressErrorIconElementController(const RoadNameAddressErrorIconElementController& other) = default;

  void UpdateMinimapElements(std::vector<ErrorItem> errorItems) { items_ = std::move(errorItems); }
  void ClearMinimapElements() { items_.clear(); }
  void OnControllerShow() override { shown_ = true; }
  void OnControllerHide() override { shown_ = false; }

  const std::vector<ErrorItem>& ErrorItems() const { return items_; }
  bool IconsShown() const { return shown_; }

 private:
  std::vector<ErrorItem> items_;
  bool shown_ = false;
};

}  // namespace Plimora
