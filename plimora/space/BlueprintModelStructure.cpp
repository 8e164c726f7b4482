/*
 * Brings the held record up to date with its object and hands back that same shared record.
 */
#include "plimora/space/BlueprintModelStructure.h"

#include "plimora/space/Geometry.h"
#include "plimora/space/StructureValues.h"

namespace ZARARezaz {

std::shared_ptr<BlueprintModel> BlueprintModelStructure::Refresh() const {
  if (blueprintModel) TakeObjectValues(*blueprintModel, *gameObject());
  return blueprintModel;
}

}  // namespace ZARARezaz
