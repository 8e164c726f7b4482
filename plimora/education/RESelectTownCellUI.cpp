/*
 * Connects a town row to the list around it and shows the town's name and marks. Start joins the
 * toggle to the parent's group and listens for changes, so that each one makes the list update its
 * buttons; OnDestroy takes that listener off again.
 */
#include "plimora/education/RESelectTownCellUI.h"

#include "engine/ui/RichTextLabel.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/Text.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/education/RESelectTownUI.h"

namespace Plimora {

void RESelectTownCellUI::Start() {
  Engine::Toggle* toggle = _toggle.get();
  if (!toggle) return;
  if (Engine::ToggleGroup* group = GetComponentInParent<Engine::ToggleGroup>()) toggle->SetGroup(group);
  // The list's buttons that act on a town follow the selection.
  _toggleListener = toggle->onValueChanged.AddListener([this](bool) {
    // The list is looked up at each change rather than stored, and a row outside a list does
    // nothing.
    if (RESelectTownUI* list = GetComponentInParent<RESelectTownUI>(true)) list->UpdateSelectionButtons();
  });
}

void RESelectTownCellUI::OnDestroy() {
  // A handle of 0 means that Start added no listener, so there is nothing to remove.
  if (Engine::Toggle* toggle = _toggle.get(); toggle && _toggleListener) toggle->onValueChanged.RemoveListener(_toggleListener);
  _toggleListener = 0;
}

void RESelectTownCellUI::SetEditable(bool editable) {
  const RESelectTownModel* town = Model().get();
  // A row without a model counts as unused, so in an editable list it gets the edit mark.
  const bool used = town && town->useClassRoomYn;
  if (Engine::GameObject* mark = _editableImage.get()) mark->SetActive(editable && !used);
  if (Engine::GameObject* mark = _useClassImage.get()) mark->SetActive(editable && used);
}

void RESelectTownCellUI::ApplyLabel(const std::shared_ptr<RESelectTownModel>& model) {
  if (!model) return;
  if (Engine::Text* plain = label.get()) plain->SetText(model->label);
  // Escaped so that markup typed into a town's name shows as plain characters.
  if (Engine::RichTextLabel* rich = labelRich.get()) rich->SetText(Engine::RichTextMarkup::Escape(model->label));
}

}  // namespace Plimora
