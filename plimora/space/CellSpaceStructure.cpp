/*
 * Turns a live cell object into its saved record: the CellSpace constructor asks the component for
 * placement and groups, and each group builds its own record with the same folder.
 */
#include "plimora/space/CellSpaceStructure.h"

#include "plimora/space/GroupStructure.h"
#include "plimora/space/PrimalSpace.h"
#include "plimora/space/StructureValues.h"

namespace ZARARezaz {

// A saved cell is always active.
CellSpace::CellSpace(const std::filesystem::path& folder, const CellSpaceStructure& component)
    : name(NameOf(component)), transform(component.GetTransform()), groups(component.GetGroups(folder)) {}

std::shared_ptr<Transform> CellSpaceStructure::GetTransform() const { return LocalTransformOf(*gameObject()); }

std::vector<std::shared_ptr<Group>> CellSpaceStructure::GetGroups(const std::filesystem::path& folder) const {
  std::vector<std::shared_ptr<Group>> out;
  for (const auto& ref : Groups) {
    // Empty references and objects without a GroupStructure are skipped, so the result can be
    // shorter than Groups.
    const auto* component = ref ? ref->GetComponent<GroupStructure>() : nullptr;
    if (component != nullptr) out.push_back(std::make_shared<Group>(folder, *component));
  }
  return out;
}

}  // namespace ZARARezaz
