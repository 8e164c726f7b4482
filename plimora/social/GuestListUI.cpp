/*
 * Makes, sorts and clears the cells under one parent, and shows or hides the list with a callback
 * on closing. CreateCell adds each new cell to _guestCells, which ClearList and OnSortGuestCells
 * then work from. References there can go empty when a cell is destroyed elsewhere.
 */
#include "plimora/social/GuestListUI.h"

#include <utility>

#include "engine/core/Objects.h"
#include "plimora/core/Utility.h"
#include "plimora/social/GuestCell.h"

namespace Plimora {

void GuestListUI::View(std::function<void()> onCloseAction) {
  gameObject()->SetActive(true);
  _onCloseAction = std::move(onCloseAction);
}

void GuestListUI::OnClickCloseBtn() {
  gameObject()->SetActive(false);
  // Taken out and cleared before the call, so that a second close does not run it again and the
  // action may itself call View with a new one.
  std::function<void()> action = std::move(_onCloseAction);
  _onCloseAction = nullptr;
  if (action) action();
}

GuestCell* GuestListUI::CreateCell(const FriendData& data) {
  if (!_cellBlueprint) return nullptr;
  Engine::GameObject* made = Engine::Instantiate(_cellBlueprint.get(), _cellParent.get());
  made->SetActive(true);
  made->transform()->SetLocalPosition({});
  made->transform()->SetLocalScale({1, 1, 1});
  made->transform()->SetLocalRotation(Engine::Quaternion::identity());
  auto* cell = made->GetComponent<GuestCell>();
  if (!cell) return nullptr;
  cell->Init(data);
  _guestCells.emplace_back(cell);
  return cell;
}

// Destruction waits for the frame's end: the cells are hidden first so that no layout counts them.
void GuestListUI::ClearList() {
  for (const Engine::Ref<GuestCell>& cell : _guestCells) {
    if (!cell) continue;
    cell->gameObject()->SetActive(false);
    Engine::Destroy(cell->gameObject());
  }
  _guestCells.clear();
}

void GuestListUI::ResetUI() {
  if (_cellParent) _cellParent->SetAnchoredPosition({_cellParent->anchoredPosition().x, 0});
}

void GuestListUI::OnSortGuestCells() {
  // Empty references go first, because the sort key and the loop below dereference each one.
  std::erase_if(_guestCells, [](const Engine::Ref<GuestCell>& cell) { return !cell; });
  _guestCells = Utility::OrderByAlphaNumeric(_guestCells, [](const Engine::Ref<GuestCell>& cell) { return cell->NameText(); });
  for (std::size_t i = 0; i < _guestCells.size(); ++i) _guestCells[i]->transform()->SetSiblingIndex(static_cast<int>(i));
}

}  // namespace Plimora
