/*
 * Awake takes the room structure already on the object and adds the outline.
 */
#include "plimora/editing/EditableCellSpace.h"

#include "engine/core/GameObject.h"
#include "plimora/space/CellSpaceStructure.h"

namespace Plimora {

void EditableCellSpace::Awake() {
  _cellSpace = gameObject()->GetComponent<ZARARezaz::CellSpaceStructure>();
  AddHighlighter();
}

}  // namespace Plimora
