/*
 * Toggles one button between chosen and not chosen and hands its index to the callbacks given in
 * Init. A tap runs through OnClickBtn to Select or UnSelect, which set the look and the flag
 * before the callback, so the callback can already restyle the button. Both do nothing on a taken
 * slot until Clear frees it.
 */
#include "plimora/campus/ReservationTimeBtn.h"

#include <utility>

namespace Plimora {

bool ReservationTimeBtn::Interactable() const {
  return _highlightButton && _highlightButton->button() && _highlightButton->button()->interactable();
}

void ReservationTimeBtn::Init(int timeidx, OnIndex onSelectAction, OnIndex onUnSelectAction) {
  _timeidx = timeidx;
  _onSelectAction = std::move(onSelectAction);
  _onUnSelectAction = std::move(onUnSelectAction);
}

void ReservationTimeBtn::OnClickBtn() {
  if (!_canSelectBtn) return;
  if (_isSelected)
    UnSelect();
  else
    Select();
}

void ReservationTimeBtn::SetLook(bool highlighted, Engine::Color color) {
  if (_highlightButton) {
    if (highlighted)
      _highlightButton->ChangeToHighlight();
    else
      _highlightButton->ChangeToNormalBtn();
  }
  if (_timeText) _timeText->SetColor(color);
  _lastColor = color;
}

void ReservationTimeBtn::Select() {
  if (_isReservation) return;
  SetLook(true, _actionColor);
  _isSelected = true;
  if (_onSelectAction) _onSelectAction(_timeidx);
}

void ReservationTimeBtn::UnSelect() {
  if (_isReservation) return;
  SetLook(false, _originColor);
  _isSelected = false;
  if (_onUnSelectAction) _onUnSelectAction(_timeidx);
}

void ReservationTimeBtn::Active() {
  if (_highlightButton && _highlightButton->button()) _highlightButton->button()->SetInteractable(true);
  if (_timeText) _timeText->SetColor(_lastColor);
}

void ReservationTimeBtn::InActive() {
  if (_highlightButton && _highlightButton->button()) _highlightButton->button()->SetInteractable(false);
  // The text takes _actionColor while _lastColor stays untouched, so Active can put back the
  // colour SetLook chose last.
  if (_timeText) _timeText->SetColor(_actionColor);
}

void ReservationTimeBtn::SetReservation() {
  _isReservation = true;
  InActive();
}

void ReservationTimeBtn::Clear() {
  if (_highlightButton && _highlightButton->button()) _highlightButton->button()->SetInteractable(true);
  // The flag has to fall before UnSelect, which returns at once on a taken slot. UnSelect reports
  // the index even when the button was not selected.
  _isReservation = false;
  UnSelect();
  Active();
}

}  // namespace Plimora
