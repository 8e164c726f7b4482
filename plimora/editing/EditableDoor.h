// EditableDoor: makes the door layer of a loaded space selectable in the home editor: the layer's
// structure and the outline over its doors. Added by the editor to the layer's object on demand.
// Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "plimora/editing/EditableHighlight.h"

namespace ZARARezaz {
class SpaceLayerStructure;
}

namespace Plimora {

class EditableDoor : public EditableHighlight {
 public:
  EditableDoor() = default;
  EditableDoor(const EditableDoor& other) = default;

  ZARARezaz::SpaceLayerStructure* SpaceLayerStructure() const { return _spaceLayerStructure.get(); }
  Engine::Highlighter* DoorHighlighter() const { return _highlighter.get(); }

  void Awake() override;

 private:
  Engine::Ref<ZARARezaz::SpaceLayerStructure> _spaceLayerStructure;
};

}  // namespace Plimora
