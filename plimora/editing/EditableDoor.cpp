/*
 * Awake takes the layer structure already on the object and adds the outline.
 */
#include "plimora/editing/EditableDoor.h"

#include "engine/core/GameObject.h"
#include "plimora/space/SpaceLayerStructure.h"

namespace Plimora {

void EditableDoor::Awake() {
  _spaceLayerStructure = gameObject()->GetComponent<ZARARezaz::SpaceLayerStructure>();
  AddHighlighter();
}

}  // namespace Plimora
