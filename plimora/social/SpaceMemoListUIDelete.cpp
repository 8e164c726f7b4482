// SpaceMemoListUI: the delete mode, its select-all toggle and the deletion of the selected post-its.
#include <algorithm>

#include "engine/core/Routine.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/social/SpaceMemoListUI.h"
#include "plimora/social/SpaceMemoManager.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {

void SpaceMemoListUI::ShowView(bool deleteMode) {
  if (_normalMode) _normalMode->SetActive(!deleteMode);
  if (_deleteMode) _deleteMode->SetActive(deleteMode);
  // Each visit to delete mode starts with the select-all toggle off. If it was on with the active
  // cells still selected, the reset reaches OnToggleAllSelect(false), which deselects them.
  if (deleteMode && _selectAllToggle) _selectAllToggle->SetIsOn(false);
  for (SpaceMemoListCell* cell : ActiveCells()) deleteMode ? cell->ShowSelectToggle() : cell->HideSelectToggle();
}

void SpaceMemoListUI::DeleteSelectedMemo() {
  if (_spaceMemoCells.empty()) {
    (UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(std::string(kNothingToDeleteText)))
        ->Show();
    return;
  }
  Engine::Ref<SpaceMemoListUI> self(this);
  // Serves as both the success and the failure callback, so a refused deletion also lowers the
  // count. Without that the count would never return to zero.
  auto answered = [self] {
    if (SpaceMemoListUI* list = self.get()) --list->_spaceMemoDeleteExpectationCnt;
  };
  for (SpaceMemoListCell* cell : ActiveCells()) {
    if (!cell->IsSelected()) continue;
    ++_spaceMemoDeleteExpectationCnt;
    const Network::MemoInfo& info = cell->Info();
    Network::NetworkManager::Instance()->DeleteMemo(info.memoSeqNo, info.memoReceiveUserSeqNo, info.memoSendUserSeqNo,
                                                    answered, answered);
  }
  StartCoroutine(WaitFor(&SpaceMemoListUI::_spaceMemoDeleteExpectationCnt, [self] {
    // The cells are rebuilt in the callback because they must be made from the new list. The
    // normal view below does not wait for that reply.
    SpaceMemoManager::Instance()->UpdateReceiveMemoList([self] {
      if (SpaceMemoListUI* list = self.get()) list->RefreshCells();
    });
    if (SpaceMemoListUI* list = self.get()) list->ShowNormalView();
  }));
}

void SpaceMemoListUI::OnToggleAllSelect(bool value) {
  _isAllSelected = value;
  // Switching off deselects the cells only if they are all still selected. With three selected and
  // one then deselected by hand, UpdateAllSelectToggle turns the toggle off, this check fails, and
  // the other two stay selected.
  if (!OnSelectCheck(value)) return;
  for (SpaceMemoListCell* cell : ActiveCells()) value ? cell->Select() : cell->DeSelect();
}

bool SpaceMemoListUI::OnSelectCheck(bool isOn) const {
  if (isOn) return true;
  for (const SpaceMemoListCell* cell : ActiveCells())
    if (!cell->IsSelected()) return false;
  return true;
}

// Brings the toggle in line with the cells, setting it only when the two disagree.
void SpaceMemoListUI::UpdateAllSelectToggle() {
  if (!_selectAllToggle) return;
  const std::vector<SpaceMemoListCell*> cells = ActiveCells();
  const bool allSelected = std::all_of(cells.begin(), cells.end(), [](const auto* cell) { return cell->IsSelected(); });
  if (_isAllSelected) {
    if (!allSelected) _selectAllToggle->SetIsOn(false);
  } else if (allSelected) {
    _selectAllToggle->SetIsOn(true);
  }
}

}  // namespace Plimora
