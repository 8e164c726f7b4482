// RESelectTownCellUI: one row of the education-town list: the town's picture and name, its
// selection toggle (in the list's toggle group, so at most one row is selected) and its marks: used
// by a class, or free to edit; a list that may not edit shows neither. Owned by its GameObject under
// the list; main thread only.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "plimora/education/RESelectTownModel.h"
#include "plimora/ui/ImageItemUIBase.h"

namespace Plimora {

class RESelectTownCellUI : public UI::ImageItemUIBase<RESelectTownModel> {
 public:
  // Set on the template.
  Engine::Ref<Engine::Toggle> _toggle;
  Engine::Ref<Engine::GameObject> _useClassImage;
  Engine::Ref<Engine::GameObject> _editableImage;

  RESelectTownCellUI() = default;
  RESelectTownCellUI(const RESelectTownCellUI& other)
      : ImageItemUIBase(other), _toggle(other._toggle), _useClassImage(other._useClassImage),
        _editableImage(other._editableImage) {}

  void Start() override;
  void OnDestroy() override;
  bool IsSelected() const { return _toggle && _toggle->isOn(); }
  void SetEditable(bool editable);

 protected:
  // The town's name is the teacher's own text.
  void ApplyLabel(const std::shared_ptr<RESelectTownModel>& model) override;

 private:
  Engine::EventHandle _toggleListener = 0;
};

}  // namespace Plimora
