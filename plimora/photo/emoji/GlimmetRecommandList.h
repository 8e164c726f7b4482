// GlimmetRecommandList: the recommendation panel's list of alternatives, one cell per row, cells
// reused from one recommendation to the next; at most one cell is current. Owned by its GameObject;
// main thread only.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "plimora/photo/GlimmetData.h"

namespace Plimora {

class GlimmetRecommandCell;
class GlimmetRecommandUI;

class GlimmetRecommandList : public Engine::Behaviour {
 public:
  static constexpr int ONELINE_CELLCNT = 1;

  // ---- set in the template ----
  const char* createCellBlueprint = nullptr;
  Engine::Ref<Engine::RectTransform> cellParent;
  Engine::Ref<Engine::GridLayoutGroup> gLG;
  Engine::Ref<Engine::ScrollRect> _scroll;
  bool useCellSizeUpdate = true;

  GlimmetRecommandList();
  GlimmetRecommandList(const GlimmetRecommandList& other);
  ~GlimmetRecommandList() override;

  void Init(GlimmetRecommandUI* owner) { _owner = owner; }
  GlimmetRecommandCell* CreateCell(const GlimmetData& record);
  void UpdateCellParentSize();
  void SetCurrentSelectCell(GlimmetRecommandCell* cell);
  void ResetUI();
  bool IsSelectAnyOne() const;

  GlimmetRecommandUI* Owner() const;
  GlimmetRecommandCell* CurrentSelectCell() const;
  // The cells shown, in list order.
  std::vector<GlimmetRecommandCell*> ShownCells() const;

 private:
  std::vector<Engine::Ref<GlimmetRecommandCell>> _glimmetRecommandCells;
  Engine::Ref<GlimmetRecommandCell> currentSelectCell;
  Engine::Ref<GlimmetRecommandUI> _owner;
};

}  // namespace Plimora
