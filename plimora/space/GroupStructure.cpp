/*
 * Builds a Group record from a group object: the constructor pulls its values through the
 * component's getters, and GetGeometries turns the listed objects back into records by way of
 * GeometryStructure::GetGeometry.
 */
#include "plimora/space/GroupStructure.h"

#include "plimora/space/GeometryStructure.h"
#include "plimora/space/PrimalSpace.h"
#include "plimora/space/StructureValues.h"

namespace ZARARezaz {

// A saved group is always active.
Group::Group(const std::filesystem::path& folder, const GroupStructure& component)
    : transform(component.GetTransform()),
      active(true),
      scale(component.GetScale()),
      length(component.GetLength()),
      wallType(component.GetWallType()),
      geometries(component.GetGeometries(folder)) {
  name = NameOf(component);
}

std::shared_ptr<Transform> GroupStructure::GetTransform() const { return LocalTransformOf(*gameObject()); }

std::vector<std::shared_ptr<Geometry>> GroupStructure::GetGeometries(const std::filesystem::path& folder) const {
  std::vector<std::shared_ptr<Geometry>> out;
  out.reserve(Geometries.size() + keptGeometries.size());
  for (const auto& ref : Geometries) {
    // Empty references and objects without a GeometryStructure are skipped, but a null record is
    // still pushed: three references, one of them empty and one with a failed export, give two
    // entries, one null.
    const auto* component = ref ? ref->GetComponent<GeometryStructure>() : nullptr;
    if (component != nullptr) out.push_back(component->GetGeometry(folder));
  }
  out.insert(out.end(), keptGeometries.begin(), keptGeometries.end());
  return out;
}

}  // namespace ZARARezaz
