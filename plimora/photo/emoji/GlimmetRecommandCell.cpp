/*
 * Shows one alternative in an off-screen studio and passes taps on to the panel. Init creates the
 * studio on first use and gives it the record; a tap then switches the toggle, updates the panel
 * through the owning list and finally raises the click event.
 */
#include "plimora/photo/emoji/GlimmetRecommandCell.h"

#include "engine/core/Objects.h"
#include "plimora/photo/emoji/GlimmetRecommandList.h"
#include "plimora/photo/emoji/GlimmetRecommandUI.h"
#include "plimora/photo/emoji/GlimmetStudio.h"

namespace Plimora {

// The list fills cells before its panel is first shown, so the cell may not have woken yet.
void GlimmetRecommandCell::Prepare() {
  // Reused cells come through here again; the early return keeps their studio and avoids a second
  // toggle listener.
  if (_studio) return;
  _studio = GlimmetStudio::CreateOffScreen(GlimmetStudio::kTemplate, kPictureSide);
  if (_studio && _picture) _picture->SetTexture(_studio->Picture());
  if (_cellToggle)
    _cellToggle->onValueChanged.AddListener([self = Engine::Ref<GlimmetRecommandCell>(this)](bool on) {
      if (self && self->_selectedActiveObj) self->_selectedActiveObj->SetActive(on);
    });
}

void GlimmetRecommandCell::OnDestroy() {
  if (_studio) Engine::Destroy(_studio->gameObject());
}

void GlimmetRecommandCell::Init(const GlimmetData& record, GlimmetRecommandList* owner) {
  Prepare();
  _owner = owner;
  if (_studio) _studio->SetGlimmet(std::make_shared<GlimmetData>(record));
}

void GlimmetRecommandCell::OnClickCell() {
  if (isSelected())
    UnSelectCell();
  else
    SelectCell();
  // Raised last, so listeners see the toggle and the panel already updated.
  OnClickCellEvent.Invoke(this);
}

void GlimmetRecommandCell::SelectCell() {
  if (_cellToggle) _cellToggle->SetIsOn(true);
  GlimmetRecommandUI* panel = _owner ? _owner->Owner() : nullptr;
  // The panel gets a copy because SetRecommandData overwrites the memo of the record it receives.
  if (panel && glimmetData()) panel->SetRecommandData(std::make_shared<GlimmetData>(*glimmetData()));
}

void GlimmetRecommandCell::UnSelectCell() {
  if (_cellToggle) _cellToggle->SetIsOn(false);
  if (GlimmetRecommandUI* panel = _owner ? _owner->Owner() : nullptr) panel->ReturnToOriginData();
}

// Clears only the toggle; unlike UnSelectCell it leaves the panel's picture alone.
void GlimmetRecommandCell::ResetUI() {
  if (_cellToggle) _cellToggle->SetIsOn(false);
}

std::shared_ptr<GlimmetData> GlimmetRecommandCell::glimmetData() const {
  return _studio ? _studio->GlimmetData() : nullptr;
}

}  // namespace Plimora
