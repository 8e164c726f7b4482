// RESelectTownCellUI: one row of the education-town list, selected by its toggle. So far only the
// model and the selection; the class-use and editable marks come with the education towns' own
// work. Owned by its GameObject under the list; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "plimora/education/RESelectTownModel.h"
#include "plimora/ui/ImageItemUIBase.h"

namespace Plimora {

class RESelectTownCellUI : public UI::ImageItemUIBase<RESelectTownModel> {
 public:
  // Set on the template: the row's selection toggle.
  Engine::Ref<Engine::Toggle> _toggle;

  RESelectTownCellUI() = default;
  RESelectTownCellUI(const RESelectTownCellUI& other) = default;

  bool IsSelected() const { return _toggle && _toggle->isOn(); }
};

}  // namespace Plimora
