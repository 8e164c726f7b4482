// ApartCell: one apartment complex of the apartment choice screen: its name and the highlight that
// marks the chosen one. Owned by its GameObject (made from the screen's cell template); main thread
// only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/floorplan/FloorplanServerRecords.h"
#include "plimora/ui/HighlightButton.h"

namespace Plimora {

class ApartCell : public Engine::Behaviour {
 public:
  using ClickAction = std::function<void(ApartCell*)>;

  // Set on the template.
  Engine::Ref<Engine::Text> _apartNameText;
  Engine::Ref<UI::HighlightButton> _highlightBtn;

  ApartCell() = default;
  ApartCell(const ApartCell& other) = default;

  std::string ApartName() const { return _apartNameText ? _apartNameText->text() : std::string(); }
  const AptInfo& Info() const { return _aptInfo; }

  void Init(const AptInfo& info, ClickAction onClickAction);
  void UpdateContent();
  // Bound to the cell's button: reports the cell, then highlights it.
  void OnClickBtn();
  void UnSelect();

 private:
  AptInfo _aptInfo;
  ClickAction _onClickAction;
};

}  // namespace Plimora
