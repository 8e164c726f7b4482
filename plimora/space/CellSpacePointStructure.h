// CellSpacePointStructure: a marker tied to a cell of its space, found when the component starts by
// the record's four-part address (the third part the cell's index under the primal space, the
// fourth its name). Owned by its object; main thread.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ZARARezaz {

struct CellSpacePoint;

class CellSpacePointStructure : public Engine::Behaviour {
 public:
  std::shared_ptr<CellSpacePoint> data;
  Engine::Ref<Engine::GameObject> cellSpace;

  CellSpacePointStructure() = default;
  CellSpacePointStructure(const CellSpacePointStructure&) = default;

  void Start() override { Find(); }
  void Find();
};

}  // namespace ZARARezaz
