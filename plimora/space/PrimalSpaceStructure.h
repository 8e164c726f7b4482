// PrimalSpaceStructure and CellSpaceStructure: the primal-space object of a built space with its
// cell objects, and a cell object with its group objects. Owned by their objects; main thread.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ZARARezaz {

struct Transform;
struct CellSpace;

class PrimalSpaceStructure : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::GameObject>> CellSpaces;

  PrimalSpaceStructure() = default;
  PrimalSpaceStructure(const PrimalSpaceStructure&) = default;

  std::shared_ptr<Transform> GetTransform() const;
  std::vector<std::shared_ptr<CellSpace>> GetCellSpaces(const std::filesystem::path& folder) const;
};

}  // namespace ZARARezaz
