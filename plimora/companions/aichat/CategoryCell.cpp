/*
 * Turns toggle changes into a label colour and a choice event, and keeps the raw category beside
 * its escaped label.
 */
#include "plimora/companions/aichat/CategoryCell.h"

#include "engine/ui/RichTextMarkup.h"

namespace Plimora {

void CategoryCell::Awake() {
  // The listener may outlive the cell, so it checks this reference first.
  const Engine::Ref<CategoryCell> self(this);
  if (selectToggle) selectToggle->onValueChanged.AddListener([self](bool on) {
      if (self) self->OnClickToggle(on);
    });
}

void CategoryCell::Init(const std::string& text) {
  category_ = text;
  if (categoryText) categoryText->SetText(Engine::RichTextMarkup::Escape(text));
}

void CategoryCell::SetToggleGroup(Engine::ToggleGroup* toggleGroup) {
  if (selectToggle) selectToggle->SetGroup(toggleGroup);
}

void CategoryCell::OnClickToggle(bool value) {
  if (categoryText) categoryText->SetColor(value ? Engine::Color(1, 1, 1, 1) : Engine::Color(0, 0, 0, 1));
  // Switching off is silent, so listeners hear only of choices.
  if (value) onClickEvent.Invoke(this);
}

}  // namespace Plimora
