// SelectionCellPool: what the apartment and size choice screens share: the cell pool (an inactive
// pooled cell is taken again before a new one is made from the template, cells are never destroyed,
// the content grows to fit the cells made), the choice of a cell and the way back. Free functions
// over the screen's fields; main thread only.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Plimora::SelectionCellPool {

// The first inactive cell in pool order, activated; else a new copy of the template, appended.
// Placed under parent at local position zero, scale one and no rotation.
template <class Cell>
Cell* Take(std::vector<Engine::Ref<Cell>>& pool, const Cell* blueprint, Engine::Transform* parent) {
  Cell* cell = nullptr;
  for (const Engine::Ref<Cell>& pooled : pool) {
    if (pooled && !pooled->gameObject()->activeSelf()) {
      cell = pooled.get();
      cell->gameObject()->SetActive(true);
      break;
    }
  }
  if (!cell) {
    if (!blueprint) return nullptr;
    cell = Engine::Instantiate(blueprint, parent, false);
    cell->gameObject()->SetActive(true);
    pool.emplace_back(cell);
  }
  cell->transform()->SetParent(parent, false);
  cell->transform()->SetLocalPosition(Engine::Vector3::zero());
  cell->transform()->SetLocalScale(Engine::Vector3::one());
  cell->transform()->SetLocalRotation(Engine::Quaternion::identity());
  return cell;
}

template <class Cell>
void DeactivateAll(const std::vector<Engine::Ref<Cell>>& pool) {
  for (const Engine::Ref<Cell>& cell : pool)
    if (cell) cell->gameObject()->SetActive(false);
}

// A click: a chosen cell is shown unhighlighted and forgotten first; with none chosen, a click on no
// cell does nothing (false). Otherwise the clicked cell becomes the choice.
template <class Cell>
bool Choose(Engine::Ref<Cell>& selected, Cell* clicked) {
  if (Cell* chosen = selected.get()) {
    chosen->UnSelect();
    selected = nullptr;
  } else if (!clicked) {
    return false;
  }
  selected = clicked;
  return true;
}

// Back: hides the screen and shows the page (and option) it came from, then forgets them.
inline void ReturnTo(Engine::GameObject& screen, Engine::Ref<Engine::GameObject>& page,
                     Engine::Ref<Engine::GameObject>& option) {
  screen.SetActive(false);
  if (page) page->SetActive(true);
  if (option) option->SetActive(true);
  page = nullptr;
  option = nullptr;
}

// (cell height + vertical spacing) x cells + top padding; the width stays.
inline void FitHeight(Engine::RectTransform* content, const Engine::GridLayoutGroup* grid, int cells) {
  if (!content || !grid) return;
  const float height = (grid->cellSize().y + grid->spacing().y) * static_cast<float>(cells) +
                       static_cast<float>(grid->padding().top);
  content->SetSizeDelta({content->sizeDelta().x, height});
}

}  // namespace Plimora::SelectionCellPool
