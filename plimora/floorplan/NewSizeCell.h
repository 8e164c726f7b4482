// NewSizeCell: one size type of the floor-plan size screen: its name, its floor plans (`Info`) and
// the highlight that marks the chosen one. Owned by its GameObject (made from the screen's cell
// template); main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/floorplan/FloorplanServerRecords.h"
#include "plimora/ui/HighlightButton.h"

namespace Plimora {

class NewSizeCell : public Engine::Behaviour {
 public:
  using ClickAction = std::function<void(NewSizeCell*)>;

  // Set on the template.
  Engine::Ref<Engine::Text> _sizeNameText;
  Engine::Ref<UI::HighlightButton> _highlightBtn;

  NewSizeCell() = default;
  NewSizeCell(const NewSizeCell& other) = default;

  const Plimora::Info& HasInfo() const { return _info; }
  const std::string& SizeName() const { return _sizeName; }

  void Init(const std::string& sizeName, const Plimora::Info& info, ClickAction onClickAction);
  void UpdateContent();
  // Bound to the cell's button: reports the cell, then highlights it.
  void OnClickBtn();
  void UnSelect();

 private:
  Plimora::Info _info;
  std::string _sizeName;
  ClickAction _onClickAction;
};

}  // namespace Plimora
