/*
 * Passes the screen's calls on to the template list and keeps the select button in step with it by
 * asking for the selection in each Update.
 */
#include "plimora/floorplan/TemplateSelectUI.h"

#include "engine/core/GameObject.h"

namespace Plimora {

void TemplateSelectUI::Init(const TemplateHomeGroup& dataGroup) {
  if (_templateList) _templateList->Init(dataGroup.TemplateHomeData);
}

void TemplateSelectUI::Show() {
  gameObject()->SetActive(true);
  if (_templateList) _templateList->RefreshList();
}

std::optional<TemplateHomeData> TemplateSelectUI::SelectedHomeData() const {
  return _templateList ? _templateList->SelectedHomeData() : std::nullopt;
}

void TemplateSelectUI::AddListenerToValueChangeEvent(std::function<void(bool)> action) {
  if (_templateList) _templateList->AddListenerToValueChangeEvent(std::move(action));
}

void TemplateSelectUI::Update() {
  if (!_selectBtn) return;
  const bool selected = SelectedHomeData().has_value();
  // Set only on a change, so the button is not written to every frame.
  if (_selectBtn->interactable() != selected) _selectBtn->SetInteractable(selected);
}

}  // namespace Plimora
