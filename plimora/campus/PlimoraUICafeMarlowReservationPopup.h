// PlimoraUICafeMarlowReservationPopup: the campus cafe's order popup ("CafeMarlowReservationPopUpPanel"):
// the chosen day and the cafe's menu as a one-choice list. Confirm stays off until an item is
// picked; confirm and cancel both report through CreateBhStoreItemPurchaseEvent (true for ordered)
// before the popup handles the button. Made by the UI manager from its template and destroyed
// after it closes; owned by its GameObject; main thread only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "plimora/backend/BhStoreRecords.h"
#include "plimora/campus/CafeMarlowContentItemCell.h"
#include "plimora/ui/PlimoraUIConfirmCancelPopup.h"

namespace Plimora {

class PlimoraUICafeMarlowReservationPopup : public UI::PlimoraUIConfirmCancelPopup {
 public:
  static constexpr const char* kPopupName = "CafeMarlowReservationPopUpPanel";
  static constexpr const char* kBlueprintPath = "_Local/Blueprints/UI/Popup/CafeMarlowReservationPopUpPanel";

  // Set on the template; itemRect carries the toggle group.
  Engine::Ref<Engine::RectTransform> itemRect;
  Engine::Ref<Engine::GameObject> cafeMarlowContentItemCell;
  // The picked item (none when nothing was picked) and true for ordered, false for cancelled.
  Engine::Event<const std::optional<Network::BhstoreDetail>&, bool> CreateBhStoreItemPurchaseEvent;

  PlimoraUICafeMarlowReservationPopup() = default;
  PlimoraUICafeMarlowReservationPopup(const PlimoraUICafeMarlowReservationPopup& other)
      : PlimoraUIConfirmCancelPopup(other), itemRect(other.itemRect),
        cafeMarlowContentItemCell(other.cafeMarlowContentItemCell) {}

  const std::vector<Engine::Ref<CafeMarlowContentItemCell>>& CafeMarlowContentItemCellList() const { return _cells; }
  const std::optional<Network::BhstoreDetail>& selectData() const { return _selectData; }

  void Init(const std::string& Selectdate, const std::vector<Network::BhstoreDetail>& itemData);
  void CreateItemCell(const std::vector<Network::BhstoreDetail>& itemData);
  void CellToggleBtnClick(const Network::BhstoreDetail& data, bool value);
  void OnClickedConfirm() override;
  void OnClickedCancel() override;
  void OnDestroy() override;

  // Its template, listed with the built-in popups (CafeMarlowPopupBlueprints.cpp).
  static void RegisterTemplate();

 private:
  std::vector<Engine::Ref<CafeMarlowContentItemCell>> _cells;
  std::optional<Network::BhstoreDetail> _selectData;
};

}  // namespace Plimora
