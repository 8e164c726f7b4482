/*
 * Shows the received work memos as notes on a read and an unread tab, and deletes the ticked ones.
 * Show reloads the memos, then ShowTab frees the old notes and ShowReceivedMemos asks for the
 * detail of each memo on the tab; every answer fills one note. Two counters track outstanding
 * answers, and Update finishes the work when they reach zero: the grid is resized after a rebuild,
 * and the memos are reloaded after deletions. Notes are pooled in _orgMemoCells, where an inactive
 * one is free.
 */
#include "plimora/campus/OrgMemoListUI.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/ui/Button.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/campus/OrgMemoBtn.h"
#include "plimora/campus/OrgMemoCell.h"
#include "plimora/campus/WorkMemoManager.h"
#include "plimora/campus/ZurIduzDesk.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

namespace Build = UI::UIBuild;

void OrgMemoListUI::Show(ZurIduzDesk* desk, std::vector<Engine::GameObject*> disappearObj) {
  // Objects hidden for an earlier opening must not be switched by this one, and SetDisAppearObj
  // only appends.
  _disappearObject.clear();
  SetDisAppearObj(disappearObj);
  // The panel is not activated here but in the callback, by which time the list or the desk may be
  // gone; both are therefore held as Refs.
  WorkMemoManager::Instance()->UpdateReceiveMemoList(
      [self = Engine::Ref<OrgMemoListUI>(this), target = Engine::Ref<ZurIduzDesk>(desk)] {
        if (self) self->InitAndShow(target.get());
      });
}

void OrgMemoListUI::InitAndShow(ZurIduzDesk* desk) {
  // Leaves the delete view before any note is made, because CreateMemoCell decides by that view
  // whether to show the tick.
  Init(desk);
  ShowReadMemos(false);
  gameObject()->SetActive(true);
}

void OrgMemoListUI::Init(ZurIduzDesk* desk) {
  _desk = desk;
  SetDeleteView(false);
}

ZurIduzDesk* OrgMemoListUI::Desk() const { return _desk.get(); }

void OrgMemoListUI::Hide() {
  gameObject()->SetActive(false);
  for (const Engine::Ref<Engine::GameObject>& object : _disappearObject)
    if (object) object->SetActive(true);
}

void OrgMemoListUI::SetDisAppearObj(const std::vector<Engine::GameObject*>& objects) {
  for (Engine::GameObject* object : objects) _disappearObject.emplace_back(object);
}

void OrgMemoListUI::UpdateMemoList(bool notShow) { ShowTab(_isShowReadMemo, notShow); }
void OrgMemoListUI::ShowReadMemos(bool notShow) { ShowTab(true, notShow); }
void OrgMemoListUI::ShowUnReadMemos(bool notShow) { ShowTab(false, notShow); }

void OrgMemoListUI::ShowTab(bool read, bool notShow) {
  // Activation has to come before ShowReceivedMemos, which looks at whether the panel is active to
  // decide if the grid is to be resized.
  if (!notShow) {
    gameObject()->SetActive(true);
    for (const Engine::Ref<Engine::GameObject>& object : _disappearObject)
      if (object) object->SetActive(false);
  }
  UI::HighlightButton* chosen = (read ? _readBtn : _UnReadBtn).get();
  UI::HighlightButton* other = (read ? _UnReadBtn : _readBtn).get();
  if (chosen) chosen->ChangeToHighlight();
  if (other) other->ChangeToNormalBtn();
  // Frees the notes of the former tab first, so that the answers can refill them instead of
  // instantiating new ones.
  ClearCells();
  ShowReceivedMemos(read);
  _isShowReadMemo = read;
}

void OrgMemoListUI::ShowReceivedMemos(bool onlyReadMemoShow) {
  // Restarted from zero because answers to an earlier rebuild are dropped without being counted
  // down.
  _workMemoCreateExpectationCnt = 0;
  // Each rebuild gets its own number. If the tab changes while requests of rebuild 4 are out, the
  // number becomes 5 and their answers no longer match, so no note lands on the wrong tab.
  const int rebuild = ++_rebuild;
  const char* wanted = onlyReadMemoShow ? "Y" : "N";
  for (const Network::WorkMemoInfo& memo : WorkMemoManager::Instance()->ReceivedMemoList()) {
    if (memo.workMemoReadYn != wanted) continue;
    ++_workMemoCreateExpectationCnt;
    Network::NetworkManager::Instance()->GetWorkMemoInfomation(
        memo.workMemoSeqNo,
        [self = Engine::Ref<OrgMemoListUI>(this), rebuild](const Network::GetWorkMemoInfomationResult& result) {
          if (self && self->_rebuild == rebuild) self->CreateMemoCell(result.workMemo);
        },
        {});
  }
  _waitingForCells = gameObject()->activeInHierarchy();
  // With no memo on this tab no answer will come, so the height is set at once.
  if (_waitingForCells && _workMemoCreateExpectationCnt < 1) SetGridHeight();
}

void OrgMemoListUI::ClearCells() {
  for (const Engine::Ref<OrgMemoCell>& cell : _orgMemoCells)
    if (cell) cell->Clear();
}

void OrgMemoListUI::CreateMemoCell(const Network::WorkMemoInfo& info) {
  if (OrgMemoCell* cell = TakeCell()) {
    Engine::Transform* rect = cell->transform();
    // A reused note may have been moved, turned or scaled, so it starts from a neutral transform;
    // the grid then places it.
    rect->SetLocalPosition(Engine::Vector3::zero());
    rect->SetLocalRotation(Engine::Quaternion::identity());
    rect->SetLocalScale(Engine::Vector3::one());
    cell->Init(info, [self = Engine::Ref<OrgMemoListUI>(this)](const Network::WorkMemoInfo& memo) {
      if (self) self->OnClickMemoCell(memo);
    });
    if (_deleteMode && _deleteMode->activeSelf()) cell->ShowSelectToggle();
  }
  // Counted down even when no note could be made, otherwise the grid would wait forever for this
  // answer.
  --_workMemoCreateExpectationCnt;
}

// Takes an inactive note from the pool, or instantiates and pools a new one. A reused note becomes
// the last sibling, so notes stand in the order the answers arrived. Gives null if the template
// cannot be loaded or lacks the component.
OrgMemoCell* OrgMemoListUI::TakeCell() {
  for (auto it = _orgMemoCells.rbegin(); it != _orgMemoCells.rend(); ++it)
    if (*it && !(*it)->gameObject()->activeSelf()) {
      (*it)->gameObject()->SetActive(true);
      (*it)->transform()->SetAsLastSibling();
      return it->get();
    }
  Engine::AssetPtr<Engine::GameObject> model = ResourceManager::Load<Engine::GameObject>(OrgMemoCell::kTemplate, ".blueprint");
  Engine::Transform* parent = _glog ? _glog->transform() : transform();
  Engine::GameObject* made = model ? Engine::Instantiate(model, parent, false) : nullptr;
  OrgMemoCell* cell = made ? made->GetComponent<OrgMemoCell>() : nullptr;
  if (cell) _orgMemoCells.emplace_back(cell);
  return cell;
}

void OrgMemoListUI::OnClickMemoCell(const Network::WorkMemoInfo& info) {
  // The desk's own memo button, on the desk or under it.
  OrgMemoBtn* memoBtn = _desk ? _desk->GetComponentInChildren<OrgMemoBtn>(true) : nullptr;
  if (!memoBtn) {
    Engine::Debug::LogError("[OrgMemoListUI] the desk has no memo button to open the memo with");
    return;
  }
  // The info belongs to the clicked note, so the button stores its copy before UpdateMemoList
  // clears the notes. ReadMemo shows that stored copy.
  memoBtn->SetWorkMemoInfo(info);
  memoBtn->ReadMemo();
  UpdateMemoList(false);
  // The memo panel is in front now; its listeners bring the list back.
  gameObject()->SetActive(false);
}

std::vector<OrgMemoCell*> OrgMemoListUI::ShownCells() const {
  std::vector<OrgMemoCell*> shown;
  for (const Engine::Ref<OrgMemoCell>& cell : _orgMemoCells)
    if (cell && cell->gameObject()->activeSelf()) shown.push_back(cell.get());
  return shown;
}

void OrgMemoListUI::SetGridHeight() {
  _waitingForCells = false;
  if (!_glog) return;
  auto* rect = _glog->gameObject()->GetComponent<Engine::RectTransform>();
  // A full last row, or none, still leaves one empty row below.
  const int rows = static_cast<int>(ShownCells().size()) / kCellsPerRow + 1;
  // With cells 220 high, spacing 20 and padding 10, an empty list or an unfilled first row gives
  // 240 * 1 + 10 = 250, and exactly one full row gives 240 * 2 + 10 = 490.
  const float height = (_glog->cellSize().y + _glog->spacing().y) * rows + _glog->padding().top;
  rect->SetSizeDelta({rect->sizeDelta().x, height});
}

void OrgMemoListUI::SetDeleteView(bool on) {
  if (_normalMode) _normalMode->SetActive(!on);
  if (_deleteMode) _deleteMode->SetActive(on);
  // Reset without notifying, so that OnToggleAllSelect does not run because of a change of view.
  if (_selectAllToggle) _selectAllToggle->SetIsOnWithoutNotify(false);
  _isAllSelected = false;
  // Goes over the free notes too, so that one reused later already has its tick shown or hidden to
  // suit the view.
  for (const Engine::Ref<OrgMemoCell>& cell : _orgMemoCells) {
    if (!cell) continue;
    if (on) cell->ShowSelectToggle();
    else cell->HideSelectToggle();
  }
}

void OrgMemoListUI::OnToggleAllSelect(bool value) {
  _isAllSelected = value;
  // Switching the toggle off leaves the ticks of the notes as they are.
  if (!value) return;
  for (OrgMemoCell* cell : ShownCells()) cell->Select();
}

void OrgMemoListUI::OnClickDeleteBtn() {
  for (OrgMemoCell* cell : ShownCells()) {
    if (!cell->IsSelected()) continue;
    // Raised before the request is sent, so that an answer given at once cannot take the counter
    // below zero.
    ++_workMemoDeleteExpectationCnt;
    const auto countDown = [self = Engine::Ref<OrgMemoListUI>(this)] {
      if (self) --self->_workMemoDeleteExpectationCnt;
    };
    // Success and failure both count down, so a refused deletion does not hold back the reload.
    Network::NetworkManager::Instance()->DeleteWorkMemo(cell->Info().workMemoSeqNo,
                                                       cell->Info().workMemoSendUserSeqNo, countDown, countDown);
  }
  _waitingForDeletes = true;
  // With nothing ticked the counter is zero, and the view is left and reloaded straight away.
  if (_workMemoDeleteExpectationCnt < 1) ReloadAfterDeletes();
}

void OrgMemoListUI::ReloadAfterDeletes() {
  // Cleared first, or Update would start another reload on the next frame while the counter is
  // still zero.
  _waitingForDeletes = false;
  WorkMemoManager::Instance()->UpdateReceiveMemoList([self = Engine::Ref<OrgMemoListUI>(this)] {
    if (self) self->RefreshCells();
  });
  SetDeleteView(false);
}

void OrgMemoListUI::Update() {
  if (_waitingForCells && _workMemoCreateExpectationCnt < 1) SetGridHeight();
  if (_waitingForDeletes && _workMemoDeleteExpectationCnt < 1) ReloadAfterDeletes();
  const std::vector<OrgMemoCell*> shown = ShownCells();
  if (_isAllSelected) {
    for (OrgMemoCell* cell : shown)
      if (!cell->IsSelected()) {
        // One unticked note ends the all-selected state. The toggle is changed silently, since
        // only its look has to follow.
        _isAllSelected = false;
        if (_selectAllToggle) _selectAllToggle->SetIsOnWithoutNotify(false);
        break;
      }
  }
  // Counts the notes in view rather than the memos requested, so the number climbs as the answers
  // arrive.
  if (_memoCnt) _memoCnt->SetText(std::to_string(shown.size()) + "개의 업무메모");
  if (_noMemoObj) _noMemoObj->SetActive(shown.empty());
}

}  // namespace Plimora
