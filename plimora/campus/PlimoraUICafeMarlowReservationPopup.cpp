/*
 * Fills the order popup with one toggle cell per menu item and keeps the latest ticked item until
 * a button reports it. Init builds the cells, their toggleEvent feeds CellToggleBtnClick, and
 * OnClickedConfirm and OnClickedCancel send the kept item to the listeners before the base class
 * acts on the click.
 */
#include "plimora/campus/PlimoraUICafeMarlowReservationPopup.h"

#include "engine/core/Objects.h"

namespace Plimora {

void PlimoraUICafeMarlowReservationPopup::Init(const std::string& Selectdate,
                                               const std::vector<Network::BhstoreDetail>& itemData) {
  SetContent(Selectdate);
  if (confirmButton) confirmButton->SetInteractable(false);
  CreateItemCell(itemData);
}

void PlimoraUICafeMarlowReservationPopup::CreateItemCell(const std::vector<Network::BhstoreDetail>& itemData) {
  if (!cafeMarlowContentItemCell || !itemRect) return;
  // The cells' handlers hold a Ref instead of a bare this, so a toggle that fires after the popup
  // is gone does nothing.
  Engine::Ref<PlimoraUICafeMarlowReservationPopup> self(this);
  for (const Network::BhstoreDetail& item : itemData) {
    Engine::GameObject* made = Engine::Instantiate(cafeMarlowContentItemCell.get(), itemRect.get(), false);
    made->SetActive(true);
    auto* cell = made->GetComponent<CafeMarlowContentItemCell>();
    if (!cell) continue;
    cell->Init(item);
    cell->toggleEvent.Add([self](const Network::BhstoreDetail& data, bool value) {
      if (self) self->CellToggleBtnClick(data, value);
    });
    _cells.emplace_back(cell);
  }
}

// The untick of the item picked before comes first and changes nothing.
void PlimoraUICafeMarlowReservationPopup::CellToggleBtnClick(const Network::BhstoreDetail& data, bool value) {
  if (!value) return;
  // Stored as a copy, so the pick doesn't depend on the cell or on the list given to Init.
  _selectData = data;
  if (confirmButton) confirmButton->SetInteractable(true);
}

void PlimoraUICafeMarlowReservationPopup::OnClickedConfirm() {
  CreateBhStoreItemPurchaseEvent.Invoke(_selectData, true);
  PlimoraUIConfirmCancelPopup::OnClickedConfirm();
}

void PlimoraUICafeMarlowReservationPopup::OnClickedCancel() {
  // With nothing ticked _selectData is still empty, so listeners must accept a report without an
  // item here.
  CreateBhStoreItemPurchaseEvent.Invoke(_selectData, false);
  PlimoraUIConfirmCancelPopup::OnClickedCancel();
}

void PlimoraUICafeMarlowReservationPopup::OnDestroy() {
  for (const Engine::Ref<CafeMarlowContentItemCell>& cell : _cells)
    if (cell) cell->toggleEvent.Clear();
  _cells.clear();
  PlimoraUIConfirmCancelPopup::OnDestroy();
}

}  // namespace Plimora
