// GlimmetCellPool: how the custom emoji's lists get a cell: the first hidden one shown again, or a new
// one from the template, wired to the list's tap handler; either placed under the content area at
// the origin. Its toggle starts off. Main thread only.
#pragma once

#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Plimora::GlimmetCellPool {

template <class Cell, class List>
Cell* Take(std::vector<Engine::Ref<Cell>>& cells, const char* blueprint, Engine::Transform* parent, List* list,
           void (List::*onTap)(Cell*)) {
  Cell* cell = nullptr;
  for (const auto& made : cells)
    if (made && !made->gameObject()->activeSelf()) {
      cell = made.get();
      break;
    }
  if (cell) {
    cell->ResetUI();
    cell->gameObject()->SetActive(true);
  } else {
    auto* found = Engine::Resources::Load<Engine::GameObject>(blueprint ? blueprint : "");
    if (!found || !parent) return nullptr;
    cell = Engine::Instantiate(found, parent, false)->template GetComponent<Cell>();
    if (!cell) return nullptr;
    cells.emplace_back(cell);
    cell->ResetUI();
    cell->OnClickCellEvent.Add([self = Engine::Ref<List>(list), onTap](Cell* tapped) {
      if (self) (self.get()->*onTap)(tapped);
    });
  }
  Engine::Transform* placed = cell->transform();
  placed->SetParent(parent, false);
  placed->SetLocalPosition(Engine::Vector3::zero());
  placed->SetLocalScale(Engine::Vector3::one());
  placed->SetLocalRotation(Engine::Quaternion::identity());
  return cell;
}

}  // namespace Plimora::GlimmetCellPool
