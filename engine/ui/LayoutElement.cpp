/*
 * Marks the element's rect for a layout rebuild, even when only the component is being disabled.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

void LayoutElement::SetDirty() {
  if (gameObject() && gameObject()->activeInHierarchy()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace Engine
