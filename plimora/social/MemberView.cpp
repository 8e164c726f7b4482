/*
 * Keeps the family tab's cells in step with the member data and pages through them. New data goes
 * through the list overload of ListUpdate(), which replaces the cells, recounts the pages and ends
 * in the int overload at page 0. That int overload is also where the page buttons and OnEnable()
 * arrive, so the selector is closed on each accepted page change.
 */
#include "plimora/social/MemberView.h"

#include "engine/core/GameObject.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/social/MemberListUI.h"
#include "plimora/social/MemberManageCell.h"
#include "plimora/social/MemberManager.h"
#include "plimora/social/SelectMemberAuthorityUI.h"

namespace Plimora {

// Copies only what the template sets. Cells, member data and the selection belong to the source's
// own list, so the copy starts without them.
MemberView::MemberView(const MemberView& other)
    : Engine::Behaviour(other),
      _selectAuthorityUI(other._selectAuthorityUI),
      _listUI(other._listUI),
      pageWidth(other.pageWidth),
      pages(other.pages) {}

void MemberView::Awake() {
  // The listener holds a Ref and tests it, so a press after the view is gone does nothing.
  Engine::Ref<MemberView> self(this);
  pages.Bind([self](int page) {
    if (self) self->ListUpdate(page);
  });
}

void MemberView::UpdateMember(const std::vector<MemberData>& memberData) {
  if (_listUI) _listUI->ClearList();
  _memberData = memberData;
  ListUpdate(_memberData);
}

void MemberView::OnPageInit(const std::vector<MemberData>& members) {
  _memberData = members;
  ListUpdate(_memberData);
}

// Adds cells for the members with this type code, leaving out the signed-in user; the cells
// already there stay.
void MemberView::CreateToFamilyCode(const std::vector<MemberData>& memberData, const std::string& failyCode) {
  const std::string me = std::to_string(Network::MiboNetworkManager::Instance().GetUserData().userSeqNo());
  for (const MemberData& member : memberData)
    if (member.userSeqNo != me && member.familyUserTypeCode == failyCode) CreateMemberManagerCell(member);
}

void MemberView::ListUpdate(const std::vector<MemberData>& members) {
  for (const Engine::Ref<MemberManageCell>& cell : isMemberCells)
    if (cell) cell->gameObject()->SetActive(false);
  isMemberCells.clear();
  for (const MemberData& member : members) CreateMemberManagerCell(member);
  std::vector<Engine::RectTransform*> rects;
  // Pages can be counted only once all the cells exist, since the count comes from their laid-out
  // positions.
  for (const Engine::Ref<MemberManageCell>& cell : isMemberCells)
    if (cell) rects.push_back(cell->GetComponent<Engine::RectTransform>());
  pages.Count(_listUI ? _listUI->CellParent() : nullptr, rects);
  ListUpdate(0);
}

void MemberView::CreateMemberManagerCell(const MemberData& data) {
  auto* cell = _listUI ? dynamic_cast<MemberManageCell*>(_listUI->CreateCell(data)) : nullptr;
  if (!cell) return;
  cell->SetSelectAuthorityUI(_selectAuthorityUI.get());
  // Cleared before adding, so a selection reaches this view once even if the cell already had
  // handlers.
  cell->OnSelectCell.Clear();
  Engine::Ref<MemberView> self(this);
  cell->OnSelectCell.Add([self](MemberManageCell* selected) {
    if (self) self->SelectCell(selected);
  });
  cell->ViewByAuthority();
  // The host's cell is moved to the front of its siblings, whatever its place in the data.
  if (data.familyUserTypeCode == MemberManager::ADMIN_CODE) cell->transform()->SetAsFirstSibling();
  isMemberCells.emplace_back(cell);
}

// Keeps at most one cell selected: the former one is unselected unless it is the same cell. Null
// just drops the selection.
void MemberView::SelectCell(MemberManageCell* cell) {
  if (_selectedCell && _selectedCell.get() != cell) _selectedCell->UnSelect();
  _selectedCell = cell;
}

void MemberView::ResetMemberView() {
  if (_listUI) _listUI->ClearList();
  isMemberCells.clear();
  _memberData.clear();
}

void MemberView::HideSelector() {
  if (_selectAuthorityUI && _selectAuthorityUI->gameObject()->activeSelf()) _selectAuthorityUI->Hide();
}

void MemberView::ListUpdate(int pageNo) {
  // With maxPage 3, pages 0 to 2 pass; stepping right from page 2 asks for 3 and changes nothing,
  // not even the selector.
  if (pageNo < 0 || pageNo >= pages.maxPage) return;
  HideSelector();
  pages.Show(_listUI ? _listUI->CellParent() : nullptr, pageNo, pageWidth);
}

void MemberView::OnEnable() { ListUpdate(0); }

void MemberView::OnDisable() {
  HideSelector();
  if (_listUI) _listUI->ResetUI();
}

}  // namespace Plimora
