// MemberListUI: the reusable member list: pooled MemberCells, one per member, in the natural order of
// their names with the signed-in user's own cell on top. Shown with a close callback, hidden by its
// close button; cells are only hidden, never destroyed. Owned by its GameObject; main thread only.
//
//   list->Show([] { ... });
//   for (const MemberData& member : members) list->CreateCell(member);
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "plimora/social/MemberCell.h"

namespace Plimora {

class MemberListUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::RectTransform> _cellParent;
  Engine::Ref<Engine::GameObject> _cellBlueprint;

  MemberListUI() = default;
  MemberListUI(const MemberListUI& other);

  Engine::RectTransform* CellParent() const { return _cellParent.get(); }
  // The pool's size, hidden cells included.
  std::size_t MemberCellCnt() const { return _memberCells.size(); }
  // Empty past the pool's end and for an empty cell.
  std::string GetCellUserSeqNo(std::size_t idx) const;
  const std::vector<Engine::Ref<MemberCell>>& Cells() const { return _memberCells; }

  virtual void Init() {}
  virtual void ResetUI();
  void Show(std::function<void()> onCloseAction);
  // Reuses the first hidden cell of the pool before making one; the list is sorted again.
  MemberCell* CreateCell(const MemberData& data);
  void SortMemberCells();
  void RemoveCell(const std::string& userSeqNo);
  bool IsExistUser(const std::string& userSeqNo) const;
  void ClearList();
  void OnClickCloseBtn();

 private:
  MemberCell* TakeHiddenCell();

  std::vector<Engine::Ref<MemberCell>> _memberCells;
  std::function<void()> _onCloseAction;
};

}  // namespace Plimora
