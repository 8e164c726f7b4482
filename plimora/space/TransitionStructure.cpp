/*
 * Resolves a transition's two addresses to objects once, at start, by searching the children of
 * the object's parent.
 */
#include "plimora/space/TransitionStructure.h"

#include "plimora/space/SpaceAddress.h"
#include "plimora/space/State.h"
#include "plimora/space/UtilHierarchy.h"

namespace ZARARezaz {

void TransitionStructure::Start() {
  if (!data) return;
  PointStart = Find(data->fullHierarchyStart);
  PointEnd = Find(data->fullHierarchyEnd);
}

// For "2>Door", asks for child 2 with the name "Door". An address without exactly two parts, a bad
// index or a missing parent gives null.
Engine::GameObject* TransitionStructure::Find(std::string_view path) const {
  const std::vector<std::string_view> parts = SplitAddress(path);
  if (parts.size() != 2) return nullptr;
  const std::optional<int> index = AddressIndex(parts[0]);
  Engine::Transform* layer = transform()->parent();
  if (!index || layer == nullptr) return nullptr;
  return UtilHierarchy::GetChild(layer->gameObject(), *index, parts[1]);
}

}  // namespace ZARARezaz
