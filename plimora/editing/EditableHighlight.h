// EditableHighlight: the outline the home editor puts on a selected room or door layer: a
// highlighter on the component's own object, overlay on, in the movable colour, switched on and off
// at once. The base of EditableCellSpace and EditableDoor. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Highlighter.h"

namespace Plimora {

class EditableHighlight : public Engine::Behaviour {
 public:
  void ShowHightlight() { _highlighter->ConstantOnImmediate(); }
  void HideHightlight() { _highlighter->ConstantOffImmediate(); }
  // After the models below were replaced.
  void SetHighlightDirty() { _highlighter->SetDirty(); }

 protected:
  EditableHighlight() = default;
  EditableHighlight(const EditableHighlight& other) = default;

  void AddHighlighter();

  Engine::Ref<Engine::Highlighter> _highlighter;
};

}  // namespace Plimora
