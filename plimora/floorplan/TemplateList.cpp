/*
 * Fills a row with one cell per template record and answers which one is chosen. Init sends each
 * record through CreateCell, which takes an inactive cell or makes one and then refits the content
 * width. The selection is not stored but read from the toggles of _cellList when asked for.
 */
#include "plimora/floorplan/TemplateList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

namespace Plimora {

void TemplateList::Init(std::span<const TemplateHomeData> data) {
  for (const TemplateHomeData& entry : data) CreateCell(entry);
}

TemplateCell* TemplateList::CreateCell(const TemplateHomeData& data) {
  TemplateCell* cell = nullptr;
  for (const Engine::Ref<TemplateCell>& pooled : _cellList) {
    if (pooled && !pooled->gameObject()->activeSelf()) {
      cell = pooled.get();
      cell->ResetUI();
      cell->gameObject()->SetActive(true);
      break;
    }
  }
  if (!cell) {
    // Without a blueprint no cell can be made; Init ignores the null and goes on with the next
    // record.
    if (!_cellBlueprint) return nullptr;
    cell = Engine::Instantiate(_cellBlueprint.get(), _cellParent.get(), false);
    _cellList.emplace_back(cell);
    // Done once per object, when it is made; the reuse path above does not set the group again.
    if (Engine::Toggle* toggle = cell->CellToggle()) toggle->SetGroup(_toggleGroup.get());
  }
  cell->transform()->SetLocalPosition(Engine::Vector3::zero());
  cell->transform()->SetLocalScale(Engine::Vector3::one());
  cell->transform()->SetLocalRotation(Engine::Quaternion::identity());
  cell->Init(data);
  UpdateCellParentSize();
  return cell;
}

void TemplateList::UpdateCellParentSize() {
  if (!_cellParent || !_gLG) return;
  int active = 0;
  for (const Engine::Ref<TemplateCell>& cell : _cellList)
    if (cell && cell->gameObject()->activeSelf()) ++active;
  // Each active cell counts with one spacing, and the left padding is added once: three cells of
  // width 100, spacing 10 and padding 20 give 110 * 3 + 20 = 350.
  const float width =
      (_gLG->cellSize().x + _gLG->spacing().x) * static_cast<float>(active) + static_cast<float>(_gLG->padding().left);
  _cellParent->SetSizeDelta({width, _cellParent->sizeDelta().y});
}

std::optional<TemplateHomeData> TemplateList::SelectedHomeData() const {
  for (const Engine::Ref<TemplateCell>& cell : _cellList)
    if (cell && cell->IsSelected()) return cell->HomeData();
  return std::nullopt;
}

void TemplateList::AddListenerToValueChangeEvent(std::function<void(bool)> action) {
  for (const Engine::Ref<TemplateCell>& cell : _cellList)
    if (cell && cell->onValueChanged()) cell->onValueChanged()->AddListener(action);
}

// A null selectedCell resets every cell.
void TemplateList::RefreshCells(TemplateCell* selectedCell) {
  for (const Engine::Ref<TemplateCell>& cell : _cellList)
    if (cell && cell.get() != selectedCell) cell->ResetUI();
}

void TemplateList::RefreshList() {
  if (Engine::RectTransform* rect = Rect()) rect->SetAnchoredPosition({0, 0});
  for (const Engine::Ref<TemplateCell>& cell : _cellList)
    if (cell) cell->ResetUI();
}

Engine::RectTransform* TemplateList::Rect() {
  if (!_rect) _rect = GetComponent<Engine::RectTransform>();
  return _rect.get();
}

}  // namespace Plimora
