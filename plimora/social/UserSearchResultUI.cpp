/*
 * Shows the result of a user search, either a row for the found user or a notice that there is
 * none, and keeps track of the rows it makes. Show and ShowNotFoundUser both clear the old rows,
 * so at most one is left. A row calls Hide after a successful invitation and is itself destroyed
 * by that call.
 */
#include "plimora/social/UserSearchResultUI.h"

#include "engine/core/Objects.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/core/Utility.h"
#include "plimora/social/UserSearchResultCell.h"

namespace Plimora {

void UserSearchResultUI::ShowViews(bool found, const std::string& searchLine) {
  gameObject()->SetActive(true);
  // The line was typed by the user and the label reads markup, hence the escape.
  if (_searchName) _searchName->SetText(Engine::RichTextMarkup::Escape(searchLine));
  if (_notExistResult) _notExistResult->SetActive(!found);
  if (_scrollview) _scrollview->SetActive(found);
}

void UserSearchResultUI::Show(MemberManagerUI::View view, const Network::ResGetUserInformation& user,
                              const std::string& searchName) {
  // Only a search that found someone has its line put in the hidden number format;
  // ShowNotFoundUser passes it on as typed.
  ShowViews(true, Utility::ConvertToPhoneNumHideFormat(searchName));
  ClearCells();
  CreateCell(view, user);
}

void UserSearchResultUI::ShowNotFoundUser(const std::string& searchName) {
  ShowViews(false, searchName);
  ClearCells();
}

void UserSearchResultUI::Hide() {
  gameObject()->SetActive(false);
  if (_searchName) _searchName->SetText("");
  if (_notExistResult) _notExistResult->SetActive(false);
  if (_scrollview) _scrollview->SetActive(false);
  ClearCells();
}

void UserSearchResultUI::ClearCells() {
  // A row may have been destroyed elsewhere already, so each Ref is tested.
  for (const Engine::Ref<UserSearchResultCell>& cell : _cells)
    if (cell) Engine::Destroy(cell->gameObject());
  _cells.clear();
}

UserSearchResultCell* UserSearchResultUI::CreateCell(MemberManagerUI::View view,
                                                     const Network::ResGetUserInformation& user) {
  if (!_createCell) return nullptr;
  Engine::GameObject* made = Engine::Instantiate(_createCell.get(), _cellParent.get());
  // A copy takes over the active state of its template, which may be switched off.
  made->SetActive(true);
  auto* cell = made->GetComponent<UserSearchResultCell>();
  if (!cell) return nullptr;
  // The empty action means that a press in the recommender view does nothing on this screen.
  cell->Init(this, view, user, {});
  // Clears whatever offset, scale or turn the copy brought along from the template.
  made->transform()->SetLocalPosition({});
  made->transform()->SetLocalScale({1, 1, 1});
  made->transform()->SetLocalRotation(Engine::Quaternion::identity());
  _cells.emplace_back(cell);
  return cell;
}

}  // namespace Plimora
