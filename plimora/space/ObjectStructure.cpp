/*
 * Brings the held record up to date from the live object and returns that same record, not a copy.
 */
#include "plimora/space/ObjectStructure.h"

#include "engine/render/Renderer.h"
#include "plimora/space/Geometry.h"
#include "plimora/space/StructureValues.h"

namespace ZARARezaz {

// `obj` must be set. The boundary vectors come from the first child's material; without a child,
// renderer or material they keep their earlier values.
std::shared_ptr<ZARARezaz::Object> ObjectStructure::Refresh() const {
  const Engine::GameObject& object = *gameObject();
  TakeObjectValues(*obj, object);
  if (object.transform()->childCount() == 0) return obj;
  const auto* renderer = object.transform()->GetChild(0)->gameObject()->GetComponent<Engine::Renderer>();
  if (renderer != nullptr && renderer->sharedMaterial()) {
    obj->BoundaryLocalPosStart = renderer->sharedMaterial()->GetVector(ZARARezaz::Object::BOUNDARY_LOCAL_POS_START);
    obj->BoundaryLocalPosEnd = renderer->sharedMaterial()->GetVector(ZARARezaz::Object::BOUNDARY_LOCAL_POS_END);
  }
  return obj;
}

}  // namespace ZARARezaz
