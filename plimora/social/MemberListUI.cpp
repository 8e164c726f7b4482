/*
 * Keeps a pool of member cells and shows part of it as a sorted list. CreateCell takes a hidden
 * cell or instantiates one from the blueprint, resets its transform, fills it and sorts the list.
 * RemoveCell and ClearList empty and hide cells so that later calls can reuse them. Whether a
 * cell's object is active is what marks it as taken, so filling and hiding have to go together
 * with that flag.
 */
#include "plimora/social/MemberListUI.h"

#include <algorithm>
#include <utility>

#include "engine/core/Objects.h"
#include "plimora/core/Utility.h"

namespace Plimora {

// Copies just the template references. The pool and the close action start empty, so a clone never
// holds the cells of its source.
MemberListUI::MemberListUI(const MemberListUI& other)
    : Engine::Behaviour(other), _cellParent(other._cellParent), _cellBlueprint(other._cellBlueprint) {}

std::string MemberListUI::GetCellUserSeqNo(std::size_t idx) const {
  if (idx >= _memberCells.size() || !_memberCells[idx]) return {};
  return _memberCells[idx]->UserSeqNo();
}

void MemberListUI::ResetUI() {
  if (!_cellParent) return;
  const Engine::Vector2 at = _cellParent->anchoredPosition();
  _cellParent->SetAnchoredPosition({at.x, 0});
}

void MemberListUI::Show(std::function<void()> onCloseAction) {
  gameObject()->SetActive(true);
  _onCloseAction = std::move(onCloseAction);
}

// Null when the pool has no hidden cell and either template reference is missing, or when the
// blueprint carries no MemberCell.
MemberCell* MemberListUI::TakeHiddenCell() {
  for (const Engine::Ref<MemberCell>& cell : _memberCells) {
    if (!cell || cell->gameObject()->activeSelf()) continue;
    cell->Clear();
    cell->gameObject()->SetActive(true);
    return cell.get();
  }
  if (!_cellBlueprint || !_cellParent) return nullptr;
  Engine::GameObject* object = Engine::Instantiate(_cellBlueprint.get(), _cellParent.get(), false);
  object->SetActive(true);
  auto* cell = object->GetComponent<MemberCell>();
  if (cell) _memberCells.emplace_back(cell);
  return cell;
}

MemberCell* MemberListUI::CreateCell(const MemberData& data) {
  MemberCell* cell = TakeHiddenCell();
  if (!cell) return nullptr;
  Engine::Transform* at = cell->transform();
  at->SetLocalPosition(Engine::Vector3::zero());
  at->SetLocalScale(Engine::Vector3::one());
  at->SetLocalRotation(Engine::Quaternion::identity());
  cell->Init(data);
  SortMemberCells();
  return cell;
}

void MemberListUI::SortMemberCells() {
  // Destroyed cells leave empty references; they go first because the name lookup and both loops
  // below dereference each entry.
  std::erase_if(_memberCells, [](const Engine::Ref<MemberCell>& cell) { return !cell; });
  _memberCells = Utility::OrderByAlphaNumeric(_memberCells, [](const Engine::Ref<MemberCell>& cell) {
    return cell->NameText();
  });
  for (std::size_t i = 0; i < _memberCells.size(); ++i)
    if (_memberCells[i]->gameObject()->activeSelf()) _memberCells[i]->transform()->SetSiblingIndex(static_cast<int>(i));
  // Runs after the ordering loop, which would otherwise move the own cell back to its place by
  // name.
  for (const Engine::Ref<MemberCell>& cell : _memberCells)
    if (cell->gameObject()->activeSelf() && cell->IsSelf()) cell->transform()->SetAsFirstSibling();
}

void MemberListUI::RemoveCell(const std::string& userSeqNo) {
  for (const Engine::Ref<MemberCell>& cell : _memberCells) {
    if (!cell || !cell->Data() || cell->UserSeqNo() != userSeqNo) continue;
    cell->Clear();
    cell->gameObject()->SetActive(false);
    // Sorting reassigns the vector being iterated, so the loop must end here.
    SortMemberCells();
    return;
  }
}

bool MemberListUI::IsExistUser(const std::string& userSeqNo) const {
  return std::any_of(_memberCells.begin(), _memberCells.end(), [&](const Engine::Ref<MemberCell>& cell) {
    return cell && cell->Data() && cell->UserSeqNo() == userSeqNo;
  });
}

void MemberListUI::ClearList() {
  for (const Engine::Ref<MemberCell>& cell : _memberCells) {
    if (!cell) continue;
    cell->Clear();
    cell->gameObject()->SetActive(false);
  }
}

void MemberListUI::OnClickCloseBtn() {
  gameObject()->SetActive(false);
  // The action is taken out before it runs, so a Show made inside it keeps its new callback.
  std::function<void()> action = std::exchange(_onCloseAction, {});
  if (action) action();
}

}  // namespace Plimora
