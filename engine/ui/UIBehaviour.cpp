/*
 * Returns the object's RectTransform, adding one through the GameObject when the lookup gives
 * null.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* UIBehaviour::rectTransform() const {
  if (auto* rt = RectTransform::Of(transform())) return rt;
  return gameObject()->AddComponent<RectTransform>();
}

}  // namespace Engine
