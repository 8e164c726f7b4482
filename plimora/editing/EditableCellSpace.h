// EditableCellSpace: makes a room of a loaded space selectable in the home editor: the room's
// structure, its outline, and the name of the wall or floor touched to select it. Added by the
// editor to the room's object on demand. Owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "plimora/editing/EditableHighlight.h"

namespace ZARARezaz {
class CellSpaceStructure;
}

namespace Plimora {

class EditableCellSpace : public EditableHighlight {
 public:
  EditableCellSpace() = default;
  EditableCellSpace(const EditableCellSpace& other) = default;

  ZARARezaz::CellSpaceStructure* CellSpace() const { return _cellSpace.get(); }
  Engine::Highlighter* CellSpaceHighlighter() const { return _highlighter.get(); }
  const std::string& SelectedObjName() const { return _selectedObjName; }
  void SetSelectObjName(std::string name) { _selectedObjName = std::move(name); }

  void Awake() override;

 private:
  Engine::Ref<ZARARezaz::CellSpaceStructure> _cellSpace;
  std::string _selectedObjName;
};

}  // namespace Plimora
