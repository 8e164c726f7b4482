#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Canvas* Graphic::canvas() const { return Canvas::Of(transform()); }

void Graphic::SetLayoutDirty() {
  if (gameObject() && gameObject()->activeInHierarchy()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::OnRectTransformDimensionsChange() {
  // A wrapped text's height follows its width: the layout above must see the new size.
  if (!LayoutRebuilder::IsRebuilding()) SetLayoutDirty();
}

}  // namespace Engine
