// CellSpaceStructure: a cell object of a built space (a room or floor) with its group objects.
// Owned by its object; main thread.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ZARARezaz {

struct Transform;
struct Group;

class CellSpaceStructure : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::GameObject>> Groups;

  CellSpaceStructure() = default;
  CellSpaceStructure(const CellSpaceStructure&) = default;

  std::shared_ptr<Transform> GetTransform() const;
  std::vector<std::shared_ptr<Group>> GetGroups(const std::filesystem::path& folder) const;
};

}  // namespace ZARARezaz
