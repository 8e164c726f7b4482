// GlimmetItemList: the grid of cells of one editor tab or one animation category, cells made once and
// reused; at most one cell is current. Owned by its GameObject; main thread only.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "plimora/photo/emoji/GlimmetItemData.h"

namespace Plimora {

class GlimmetEditorUI;
class GlimmetItemCell;

class GlimmetItemList : public Engine::Behaviour {
 public:
  // ---- set in the template ----
  int _oneLineCellCnt = 2;
  const char* _createCellBlueprint = nullptr;
  Engine::Ref<Engine::RectTransform> _cellParent;
  Engine::Ref<Engine::GridLayoutGroup> _gLG;
  Engine::Ref<Engine::ScrollRect> _scroll;
  bool _useCellSizeUpdate = true;

  // Raised when a cell becomes the current one.
  Engine::Event<GlimmetItemList*> selectListEvent;

  GlimmetItemList();
  GlimmetItemList(const GlimmetItemList& other);
  ~GlimmetItemList() override;

  void Init(GlimmetEditorUI* owner) { _owner = owner; }
  GlimmetItemCell* CreateCell(const GlimmetItemData& entry);
  void SetCurrentSelectCell(GlimmetItemCell* cell);
  void SelectApplyItemCell(const std::string& id);
  void ResetUI();
  void UpdateCellParentSize();
  bool IsSelectAnyOne() const;

  GlimmetEditorUI* Owner() const;
  GlimmetItemCell* CurrentSelectCell() const;
  std::vector<GlimmetItemCell*> Cells() const;

 private:
  std::vector<Engine::Ref<GlimmetItemCell>> _glimmetItemCells;
  Engine::Ref<GlimmetItemCell> _currentSelectCell;
  Engine::Ref<GlimmetEditorUI> _owner;
};

}  // namespace Plimora
