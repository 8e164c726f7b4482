/*
 * Keeps one size type's data and its click action, and switches the button between normal and
 * highlighted.
 */
#include "plimora/floorplan/NewSizeCell.h"

namespace Plimora {

void NewSizeCell::Init(const std::string& sizeName, const Plimora::Info& info, ClickAction onClickAction) {
  _sizeName = sizeName;
  _info = info;
  _onClickAction = std::move(onClickAction);
  // Also removes a highlight left from the cell's previous use.
  UpdateContent();
}

void NewSizeCell::UpdateContent() {
  if (_sizeNameText) _sizeNameText->SetText(_sizeName);
  UnSelect();
}

void NewSizeCell::OnClickBtn() {
  if (_onClickAction) _onClickAction(this);
  if (_highlightBtn) _highlightBtn->ChangeToHighlight();
}

void NewSizeCell::UnSelect() {
  if (_highlightBtn) _highlightBtn->ChangeToNormalBtn();
}

}  // namespace Plimora
