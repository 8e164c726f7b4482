// RESelectTownUI: the education-town list in which a teacher picks a town. Its opener decides what
// a pick means: whether towns may be edited, the pick button's caption and the pick listener. So far
// only that and the pick itself; loading and editing the towns come with the education towns' own
// work. A managed panel, owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "plimora/education/RESelectTownCellUI.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class RESelectTownUI : public UI::PlimoraUIPanelBase {
 public:
  // Set on the template.
  Engine::Ref<Engine::Button> _editButton;
  Engine::Ref<Engine::Button> _selectButton;
  // Raised by the pick button with the selected row, or null when none is selected.
  Engine::Event<RESelectTownCellUI*> OnSelectedCell;
  bool townEditable = false;

  RESelectTownUI() = default;
  RESelectTownUI(const RESelectTownUI& other) = default;

  void SetTownEditable(bool editable) {
    townEditable = editable;
    if (_editButton) _editButton->gameObject()->SetActive(editable);
  }
  void SetSelectButtonText(const std::string& text) {
    Engine::Text* caption = _selectButton ? _selectButton->GetComponentInChildren<Engine::Text>(true) : nullptr;
    if (caption) caption->SetText(text);
  }

  RESelectTownCellUI* SelectedCell() const {
    for (RESelectTownCellUI* cell : GetComponentsInChildren<RESelectTownCellUI>())
      if (cell->IsSelected()) return cell;
    return nullptr;
  }
  // Bound to the pick button on the template.
  void OnSelectButtonClicked() { OnSelectedCell.Invoke(SelectedCell()); }
};

}  // namespace Plimora
