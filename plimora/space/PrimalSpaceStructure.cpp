/*
 * Turns a built primal space back into records. The PrimalSpace constructor reads the name and
 * placement from the scene object, then has the component rebuild a CellSpace for each listed cell
 * object, passing the folder down.
 */
#include "plimora/space/PrimalSpaceStructure.h"

#include "plimora/space/CellSpaceStructure.h"
#include "plimora/space/PrimalSpace.h"
#include "plimora/space/StructureValues.h"

namespace ZARARezaz {

// The active flag comes from the caller and is not read from the object.
PrimalSpace::PrimalSpace(bool active, const std::filesystem::path& folder, const PrimalSpaceStructure& component)
    : name(NameOf(component)),
      active(active),
      transform(component.GetTransform()),
      cellSpaces(component.GetCellSpaces(folder)) {}

std::shared_ptr<Transform> PrimalSpaceStructure::GetTransform() const { return LocalTransformOf(*gameObject()); }

std::vector<std::shared_ptr<CellSpace>> PrimalSpaceStructure::GetCellSpaces(const std::filesystem::path& folder) const {
  std::vector<std::shared_ptr<CellSpace>> out;
  for (const auto& ref : CellSpaces) {
    // An empty reference or an object without the cell component is left out, so the result can be
    // shorter than the list.
    const auto* component = ref ? ref->GetComponent<CellSpaceStructure>() : nullptr;
    if (component != nullptr) out.push_back(std::make_shared<CellSpace>(folder, *component));
  }
  return out;
}

}  // namespace ZARARezaz
