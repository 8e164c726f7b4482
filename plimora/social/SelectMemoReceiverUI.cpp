/*
 * Offers members as pooled toggle cells and keeps the chosen ones in a list of their own, apart
 * from the cells. Init filters the members, fills and pages the cells, then sorts them. Single
 * picks and the select-all toggle both change the chosen list and raise onReceiverChanged, and a
 * one-shot flag keeps the toggle's own correction from wiping the other picks.
 */
#include "plimora/social/SelectMemoReceiverUI.h"

#include <algorithm>

#include "engine/core/Objects.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/Utility.h"
#include "plimora/social/MemberManager.h"

namespace Plimora {
namespace {

// Identity is the sequence number alone, so two members without one count as the same.
bool SameMember(const MemberData& a, const MemberData& b) { return a.userSeqNo == b.userSeqNo; }

}  // namespace

// Only the template's references are copied. Cells, choices and listeners start empty, and Awake
// connects the copy's own controls.
SelectMemoReceiverUI::SelectMemoReceiverUI(const SelectMemoReceiverUI& other)
    : Engine::Behaviour(other),
      _allSelectToggle(other._allSelectToggle),
      _cellParent(other._cellParent),
      leftBtn(other.leftBtn),
      rightBtn(other.rightBtn),
      pageNo(other.pageNo) {}

void SelectMemoReceiverUI::Awake() {
  if (_allSelectToggle) _allSelectToggle->onValueChanged.AddListener([this](bool isOn) { UpdateAllReceiver(isOn); });
  if (leftBtn) leftBtn->onClick.AddListener([this] { ListLeftPage(); });
  if (rightBtn) rightBtn->onClick.AddListener([this] { ListRightPage(); });
}

// Sorting comes last because it reads the names that the cells receive while the list is filled.
void SelectMemoReceiverUI::Init(const std::vector<MemberData>& data) {
  OnPageInit(data);
  SortMemberCells();
}

void SelectMemoReceiverUI::OnPageInit(const std::vector<MemberData>& memberinfos) {
  // Neither the user nor a friend whose request is still open can be written to.
  const std::string& self = Network::NetworkManager::Instance()->UserSeqNo();
  // Without a MemberManager the pending-request test is skipped and only the user is left out.
  const MemberManager* members = MemberManager::GetInstance();
  _listInfo.clear();
  for (const MemberData& member : memberinfos) {
    const std::string& seqNo = member.userSeqNo.value_or("");
    if (seqNo == self || (members && members->IsInviteingFriend(seqNo))) continue;
    _listInfo.push_back(member);
  }
  ListUpdate(_listInfo);
}

// Reuses the first hidden cell, so the caller must hide the old cells beforehand. The change
// listener is added only on creation; adding it on reuse would raise the event several times per
// change. Returns null if the template, the parent or the component is missing.
MemoReceiverCell* SelectMemoReceiverUI::TakeCell() {
  for (const Engine::Ref<MemoReceiverCell>& cell : _memoReceiverCells) {
    if (cell && !cell->gameObject()->activeSelf()) {
      cell->ResetCell();
      cell->gameObject()->SetActive(true);
      return cell.get();
    }
  }
  Engine::AssetPtr<Engine::GameObject> model = ResourceManager::Load<Engine::GameObject>(kCellBlueprint, ".blueprint");
  if (!model || !_cellParent) return nullptr;
  Engine::GameObject* object = Engine::Instantiate(model, _cellParent->transform(), false);
  auto* cell = object->GetComponent<MemoReceiverCell>();
  if (!cell) return nullptr;
  cell->onValueChangeEvent.Add([this] { onReceiverChanged.Invoke(); });
  _memoReceiverCells.emplace_back(cell);
  return cell;
}

void SelectMemoReceiverUI::ListUpdate(const std::vector<MemberData>& members) {
  for (const Engine::Ref<MemoReceiverCell>& cell : _memoReceiverCells)
    if (cell) cell->gameObject()->SetActive(false);
  isCells.clear();
  for (const MemberData& member : members) {
    MemoReceiverCell* cell = TakeCell();
    if (!cell) continue;
    cell->Init(this, member);
    // Choices outlive a refill, so a member chosen earlier gets a selected cell again.
    if (IsChosen(member)) cell->ImmediateSelect();
    isCells.emplace_back(cell);
  }
  // The template shows one column of MAX_CELL_CNT cells per page.
  const auto count = static_cast<std::int32_t>(isCells.size());
  // Rounds up: 9 cells give (9 + 3) / 4 = 3 pages. An empty list still counts as one page, which
  // keeps the upper bound of the clamp below at 0 rather than -1.
  maxPage = count == 0 ? 1 : (count + MAX_CELL_CNT - 1) / MAX_CELL_CNT;
  ListUpdate(0);
}

// The clamp lets the arrow handlers pass isPage - 1 or + 1 unchecked. Page index 2 of 3 puts the
// content at x = -1568, disables the right button and shows "3/3".
void SelectMemoReceiverUI::ListUpdate(std::int32_t page) {
  isPage = std::clamp(page, 0, maxPage - 1);
  if (_cellParent) _cellParent->SetAnchoredPosition({static_cast<float>(isPage) * -kPageWidth, 0});
  if (leftBtn) leftBtn->SetInteractable(isPage > 0);
  if (rightBtn) rightBtn->SetInteractable(isPage < maxPage - 1);
  if (pageNo) pageNo->SetText(std::to_string(isPage + 1) + "/" + std::to_string(maxPage));
}

// Drops dead references and sorts hidden cells along with shown ones. Sibling order then matches
// the vector, so ShownCells returns the cells in the order the grid shows them.
void SelectMemoReceiverUI::SortMemberCells() {
  std::vector<Engine::Ref<MemoReceiverCell>> shown;
  for (const Engine::Ref<MemoReceiverCell>& cell : _memoReceiverCells)
    if (cell) shown.push_back(cell);
  _memoReceiverCells = Utility::OrderByAlphaNumeric(shown, [](const Engine::Ref<MemoReceiverCell>& cell) {
    return cell->Name();
  });
  for (std::size_t i = 0; i < _memoReceiverCells.size(); ++i)
    _memoReceiverCells[i]->transform()->SetSiblingIndex(static_cast<int>(i));
}

std::vector<MemoReceiverCell*> SelectMemoReceiverUI::ShownCells() const {
  std::vector<MemoReceiverCell*> cells;
  for (const Engine::Ref<MemoReceiverCell>& cell : _memoReceiverCells)
    if (cell && cell->gameObject()->activeSelf()) cells.push_back(cell.get());
  return cells;
}

// The sixth shown cell has index 5, and 5 / 4 gives page index 1. Of several equal nicknames the
// first is taken; an unknown one shows the first page and chooses nobody.
void SelectMemoReceiverUI::SelectReceiver(const std::string& receiverName) {
  // The page of the receiver's place in the grid, which shows the cells sorted.
  const std::vector<MemoReceiverCell*> shown = ShownCells();
  const auto named = [&](const MemoReceiverCell* cell) { return cell->Data() && cell->Name() == receiverName; };
  const auto found = std::find_if(shown.begin(), shown.end(), named);
  const auto index = found == shown.end() ? 0 : static_cast<std::int32_t>(found - shown.begin());
  ListUpdate(index / MAX_CELL_CNT);
  if (found == shown.end()) return;
  (*found)->ImmediateSelect();
  AddReceiver(*(*found)->Data());
}

bool SelectMemoReceiverUI::IsChosen(const MemberData& member) const {
  return std::any_of(_selectUserData.begin(), _selectUserData.end(),
                     [&](const MemberData& chosen) { return SameMember(chosen, member); });
}

// A member already chosen is ignored, so repeated calls neither add a duplicate nor raise the
// event again.
void SelectMemoReceiverUI::AddReceiver(const MemberData& member) {
  if (IsChosen(member)) return;
  _selectUserData.push_back(member);
  CheckAllSelectReceiver();
  onReceiverChanged.Invoke();
}

void SelectMemoReceiverUI::RemoveReceiver(const MemberData& member) {
  if (!IsChosen(member)) return;
  std::erase_if(_selectUserData, [&](const MemberData& chosen) { return SameMember(chosen, member); });
  CheckAllSelectReceiver();
  onReceiverChanged.Invoke();
}

// Compares counts only. With 5 offered, the fifth pick turns the toggle on; dropping to 4 turns it
// off.
void SelectMemoReceiverUI::CheckAllSelectReceiver() {
  if (!_allSelectToggle) return;
  const std::size_t chosen = _selectUserData.size();
  if (chosen == _listInfo.size()) {
    _allSelectToggle->SetIsOn(true);
  } else if (chosen + 1 == _listInfo.size() && _allSelectToggle->isOn()) {
    // One receiver taken off after select-all clears the toggle, not the others.
    _shouldNotUpdateReceiverCell = true;
    _allSelectToggle->SetIsOn(false);
  }
}

// The flag is used up by a single call, so the next real click on the toggle works normally.
// Switching on keeps earlier picks in place and appends the rest in offered order.
void SelectMemoReceiverUI::UpdateAllReceiver(bool isOn) {
  if (_shouldNotUpdateReceiverCell) {
    _shouldNotUpdateReceiverCell = false;
    return;
  }
  for (const MemberData& member : _listInfo) {
    if (isOn) {
      if (!IsChosen(member)) _selectUserData.push_back(member);
    } else {
      std::erase_if(_selectUserData, [&](const MemberData& chosen) { return SameMember(chosen, member); });
    }
  }
  // The chosen list is already updated here, so an add or remove call for one of these members
  // returns early.
  for (MemoReceiverCell* cell : ShownCells()) isOn ? cell->ImmediateSelect() : cell->ImmediateUnSelect();
  onReceiverChanged.Invoke();
}

void SelectMemoReceiverUI::ResetUI() {
  _shouldNotUpdateReceiverCell = false;
  // A notifying change would run UpdateAllReceiver and raise onReceiverChanged during the reset.
  // The cells are not touched here; the next Init resets those it reuses.
  if (_allSelectToggle) _allSelectToggle->SetIsOnWithoutNotify(false);
  _selectUserData.clear();
}

}  // namespace Plimora
