/*
 * Turns toggle changes into a border and a selection event for one template cell.
 */
#include "plimora/floorplan/TemplateCell.h"

namespace Plimora {

void TemplateCell::Awake() {
  // The captured Ref is tested at each change, so nothing is called once it is empty.
  if (_toggle) _toggle->onValueChanged.AddListener([self = Engine::Ref<TemplateCell>(this)](bool on) {
    if (self) self->Select(on);
  });
}

void TemplateCell::Init(const TemplateHomeData& data) {
  _homeData = data;
  if (_icon) _icon->SetSprite(data.Icon);
}

void TemplateCell::Select(bool on) {
  if (_border) _border->SetActive(on);
  if (on) OnSelectedEvent.Invoke(this);
}

void TemplateCell::ResetUI() {
  if (_toggle) _toggle->SetIsOn(false);
}

}  // namespace Plimora
