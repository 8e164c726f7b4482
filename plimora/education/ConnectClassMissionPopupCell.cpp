/*
 * Shows a mission row by splitting its label into number and name, and passes clicks on its button
 * to the handler set through OnSelected.
 */
#include "plimora/education/ConnectClassMissionPopupCell.h"

#include "engine/ui/RichTextMarkup.h"

namespace Plimora {

void ConnectClassMissionPopupCell::Awake() {
  UI::ImageItemUIBase<>::Awake();
  if (selectButton)
    selectButton->onClick.AddListener([self = Engine::Ref<ConnectClassMissionPopupCell>(this)] {
      if (self) self->OnSelectButtonClicked();
    });
}

void ConnectClassMissionPopupCell::SetConnectedCell(bool connected) {
  if (!selectButton) return;
  if (auto* caption = selectButton->GetComponentInChildren<Engine::Text>(true))
    caption->SetText(connected ? kConnected : kConnect);
  // The linked row cannot be clicked.
  selectButton->SetInteractable(!connected);
}

void ConnectClassMissionPopupCell::ApplyLabel(const std::shared_ptr<UI::ImageItemData>& model) {
  if (!model) return;
  // The first colon splits: "3:A:B" gives "3" and "A:B". Without a colon, substr takes the whole
  // label as the number and the name is empty.
  const std::size_t colon = model->label.find(':');
  if (numText) numText->SetText(model->label.substr(0, colon));
  const std::string name = colon == std::string::npos ? std::string() : model->label.substr(colon + 1);
  if (Label()) Label()->SetText(name);
  // Teachers type the names.
  if (LabelRich()) LabelRich()->SetText(Engine::RichTextMarkup::Escape(name));
}

}  // namespace Plimora
