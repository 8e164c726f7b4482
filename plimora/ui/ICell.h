// ICell<T>: the small cell of a catalogue entry (T: a name, an id and an icon): shows the icon, or
// the name when the entry has none, and tells its handler (a grid controller) when it is chosen.
// ICellHandler<T> is what a cell reports to. Owned by its GameObject; the handler is whoever
// set it (a grid controller outliving its cells). Main thread only.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "plimora/ui/BaseItemPanelUI.h"

namespace Plimora::UI {

template <IconEntry T>
class ICellHandler {
 public:
  virtual ~ICellHandler() = default;
  virtual void OnCellSelected(const std::shared_ptr<T>& entry) = 0;
};

template <IconEntry T>
class ICell : public Engine::Behaviour {
 public:
  // Parts set on the template.
  Engine::Ref<Engine::Image> _icon;
  Engine::Ref<Engine::Text> _nameText;

  ICellHandler<T>* Handler = nullptr;
  std::shared_ptr<T> Data;

  ICell() = default;
  ICell(const ICell& other) : Engine::Behaviour(other), _icon(other._icon), _nameText(other._nameText) {}

  virtual void ResetCell() { Data.reset(); }
  void Init(std::shared_ptr<T> entry) {
    Data = std::move(entry);
    if (!Data) return;
    const bool hasIcon = Data->Icon != nullptr;
    if (_icon) {
      _icon->SetSprite(Data->Icon);
      _icon->SetEnabled(hasIcon);
    }
    if (_nameText) {
      _nameText->SetText(Data->Name);
      _nameText->SetEnabled(!hasIcon);
    }
  }
};

}  // namespace Plimora::UI
