// TemplateList: the horizontal list of template homes: cells made from a template under the content
// rectangle, kept in one toggle group, and the content widened to fit the active cells. Cells are
// pooled: a cell whose object is inactive is taken again before a new one is made. Owned by its
// GameObject; main thread only.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/floorplan/TemplateCell.h"

namespace Plimora {

class TemplateList : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<TemplateCell> _cellBlueprint;
  Engine::Ref<Engine::RectTransform> _cellParent;
  Engine::Ref<Engine::GridLayoutGroup> _gLG;
  Engine::Ref<Engine::ToggleGroup> _toggleGroup;

  TemplateList() = default;
  TemplateList(const TemplateList& other)
      : Engine::Behaviour(other),
        _cellBlueprint(other._cellBlueprint),
        _cellParent(other._cellParent),
        _gLG(other._gLG),
        _toggleGroup(other._toggleGroup) {}

  void Init(std::span<const TemplateHomeData> data);
  TemplateCell* CreateCell(const TemplateHomeData& data);
  void UpdateCellParentSize();
  // The first switched-on cell's template, in list order.
  std::optional<TemplateHomeData> SelectedHomeData() const;
  // On every cell present now.
  void AddListenerToValueChangeEvent(std::function<void(bool)> action);
  void RefreshCells(TemplateCell* selectedCell);
  void RefreshList();
  Engine::RectTransform* Rect();
  const std::vector<Engine::Ref<TemplateCell>>& Cells() const { return _cellList; }

 private:
  Engine::Ref<Engine::RectTransform> _rect;
  std::vector<Engine::Ref<TemplateCell>> _cellList;
};

}  // namespace Plimora
