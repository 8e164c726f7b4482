/*
 * Switches the result pane between a found state, a not-found state and hidden. Both show methods
 * activate the pane's object and then set the list and the not-found part to opposite values, so
 * one can follow the other without a Clear in between. Cells are created from a template under the
 * list's content and tracked in _cells, which is what ClearCells goes by when it destroys them.
 */
#include "plimora/lobby/RecommenderSearchUI.h"

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "plimora/core/Utility.h"
#include "plimora/lobby/LobbyUIBuild.h"

namespace Plimora {
namespace {

// A part that is not set is skipped, so a template may lack it.
void SetActive(const Engine::Ref<Engine::GameObject>& part, bool active) {
  if (part) part->SetActive(active);
}

}  // namespace

void RecommenderSearchUI::Show(const Network::ResGetUserInformation& result, const std::string& name,
                               std::function<void()> action) {
  gameObject()->SetActive(true);
  // Masks a phone number, for example 01012345678 into 010-12**-*678.
  if (_searchName) _searchName->SetText(Utility::ConvertToPhoneNumHideFormat(name));
  SetActive(_notExistResult, false);
  SetActive(_scrollview, true);
  // Must come before CreateCell, or the result of an earlier search would stay in the list beside
  // the new one.
  ClearCells();
  CreateCell(result, std::move(action));
}

// Returns null when no template is set or the instance has no cell component; otherwise the cell
// is also tracked for ClearCells.
UserSearchResultCell* RecommenderSearchUI::CreateCell(const Network::ResGetUserInformation& data,
                                                      std::function<void()> action) {
  if (!_createCell) return nullptr;
  Engine::GameObject* made = Engine::Instantiate(_createCell.get(), _cellParent.get());
  auto* cell = made->GetComponent<UserSearchResultCell>();
  if (!cell) return nullptr;
  cell->Init(nullptr, MemberManagerUI::View::Recommend, data, std::move(action));
  Engine::Transform* at = made->transform();
  // Resets the placement so that the cell sits at its parent's origin, unscaled and unrotated,
  // whatever the template holds.
  at->SetLocalPosition(Engine::Vector3::zero());
  at->SetLocalScale(Engine::Vector3::one());
  at->SetLocalRotation(Engine::Quaternion::identity());
  _cells.emplace_back(cell);
  return cell;
}

void RecommenderSearchUI::ClearCells() {
  // A cell may have been destroyed elsewhere, so each reference is tested first.
  for (const Engine::Ref<UserSearchResultCell>& cell : _cells)
    if (cell) Engine::Destroy(cell->gameObject());
  _cells.clear();
}

void RecommenderSearchUI::ShowNotFoundUser(const std::string& name) {
  gameObject()->SetActive(true);
  if (_searchName) _searchName->SetText(name);
  SetActive(_notExistResult, true);
  // Only hides the list: cells of an earlier result stay tracked until the next Show or Clear
  // destroys them.
  SetActive(_scrollview, false);
}

void RecommenderSearchUI::Clear() {
  ClearCells();
  SetActive(_scrollview, false);
  SetActive(_notExistResult, false);
  if (_searchName) _searchName->SetText("");
  gameObject()->SetActive(false);
}

void RecommenderSearchUI::BuildInto(Engine::GameObject& root, RecommenderSearchUI* pane) {
  namespace Build = LobbyUIBuild;
  Engine::Transform* at = root.transform();
  pane->_searchName = Build::Label("SearchName", at, "", {0, 350});
  Engine::GameObject* notFound = UI::UIBuild::Child("NotExistResult", at, {800, 200})->gameObject();
  Build::Label("Text", notFound->transform(), "검색 결과가 없습니다.", {0, 0});
  // Both result states start hidden; whether the pane itself is active is left to the caller.
  notFound->SetActive(false);
  pane->_notExistResult = notFound;
  Engine::RectTransform* list = UI::UIBuild::Child("Scrollview", at, {900, 500});
  list->gameObject()->SetActive(false);
  pane->_scrollview = list->gameObject();
  pane->_cellParent = UI::UIBuild::Child("Content", list, {900, 500});
  // The template is shared by path, so it is registered only if nobody has done so yet.
  if (!Engine::Blueprints::IsRegistered(UserSearchResultCell::kTemplatePath)) UserSearchResultCell::RegisterTemplate();
  pane->_createCell = Engine::Blueprints::Get(UserSearchResultCell::kTemplatePath);
}

}  // namespace Plimora
