// UserSearchResultUI: the member screen's search result: one cell for the user found, with the
// searched text masked as a phone number, or the not-found view with the text as typed. Holds the
// cells of the last search only. Owned by its GameObject; main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plimora/backend/ResGetUserInformation.h"
#include "plimora/social/MemberManagerUI.h"

namespace Plimora {

class UserSearchResultCell;

class UserSearchResultUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::GameObject> _createCell;
  Engine::Ref<Engine::RectTransform> _cellParent;
  Engine::Ref<Engine::Text> _searchName;
  Engine::Ref<Engine::GameObject> _notExistResult;
  Engine::Ref<Engine::GameObject> _scrollview;

  UserSearchResultUI() = default;
  UserSearchResultUI(const UserSearchResultUI& other) = default;

  void Show(MemberManagerUI::View view, const Network::ResGetUserInformation& user, const std::string& searchName);
  void ShowNotFoundUser(const std::string& searchName);
  void Hide();
  void OnClickBackBtn() { Hide(); }
  void ClearCells();
  UserSearchResultCell* CreateCell(MemberManagerUI::View view, const Network::ResGetUserInformation& user);
  const std::vector<Engine::Ref<UserSearchResultCell>>& Cells() const { return _cells; }

 private:
  void ShowViews(bool found, const std::string& searchLine);

  std::vector<Engine::Ref<UserSearchResultCell>> _cells;
};

}  // namespace Plimora
