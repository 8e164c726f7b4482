/*
 * Resolves a marker's recorded address to a cell object by climbing to the space root and
 * searching under its primal space. A step that fails returns early and leaves cellSpace as it
 * was.
 */
#include "plimora/space/CellSpacePointStructure.h"

#include "plimora/space/State.h"
#include "plimora/space/SpaceAddress.h"
#include "plimora/space/UtilHierarchy.h"
#include "plimora/space/XRSpaceStructure.h"

namespace ZARARezaz {

// The space root sits three levels above the point: point, layer, multi-layered space, root.
void CellSpacePointStructure::Find() {
  if (!data) return;
  const std::vector<std::string_view> parts = SplitAddress(data->fullHierarchy);
  if (parts.size() != 4) return;
  const std::optional<int> index = AddressIndex(parts[2]);
  if (!index) return;
  Engine::Transform* root = transform()->parent();
  // The first parent is the layer; two more steps reach the root, stopping early in a shallower
  // tree.
  for (int i = 0; i < 2 && root != nullptr; ++i) root = root->parent();
  if (root == nullptr) return;
  const auto* space = root->gameObject()->GetComponent<XRSpaceStructure>();
  if (space == nullptr) return;
  if (Engine::GameObject* cell = UtilHierarchy::GetChild(space->PrimalSpace.get(), *index, parts[3])) cellSpace = cell;
}

}  // namespace ZARARezaz
