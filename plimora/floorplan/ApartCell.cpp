#include "plimora/floorplan/ApartCell.h"

namespace Plimora {

void ApartCell::Init(const AptInfo& info, ClickAction onClickAction) {
  _aptInfo = info;
  _onClickAction = std::move(onClickAction);
  UpdateContent();
}

void ApartCell::UpdateContent() {
  if (_apartNameText) _apartNameText->SetText(_aptInfo.apt_name);
  UnSelect();
}

void ApartCell::OnClickBtn() {
  if (_onClickAction) _onClickAction(this);
  if (_highlightBtn) _highlightBtn->ChangeToHighlight();
}

void ApartCell::UnSelect() {
  if (_highlightBtn) _highlightBtn->ChangeToNormalBtn();
}

}  // namespace Plimora
