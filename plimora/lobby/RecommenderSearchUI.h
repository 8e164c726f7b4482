// RecommenderSearchUI: the result pane of the recommender search: the searched name (masked when it
// is a phone number and a user was found), and either one result cell with a pick button or the
// not-found state. Owned by its GameObject; main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/backend/ResGetUserInformation.h"
#include "plimora/social/UserSearchResultCell.h"

namespace Plimora {

class RecommenderSearchUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::GameObject> _createCell;
  Engine::Ref<Engine::Transform> _cellParent;
  Engine::Ref<Engine::Text> _searchName;
  Engine::Ref<Engine::GameObject> _notExistResult;
  Engine::Ref<Engine::GameObject> _scrollview;

  RecommenderSearchUI() = default;
  RecommenderSearchUI(const RecommenderSearchUI& other) = default;

  const std::vector<Engine::Ref<UserSearchResultCell>>& Cells() const { return _cells; }

  void Show(const Network::ResGetUserInformation& result, const std::string& name, std::function<void()> action);
  void ShowNotFoundUser(const std::string& name);
  UserSearchResultCell* CreateCell(const Network::ResGetUserInformation& data, std::function<void()> action);
  void ClearCells();
  void Clear();

  // The pane's parts under root, which the caller has given this component.
  static void BuildInto(Engine::GameObject& root, RecommenderSearchUI* pane);

 private:
  std::vector<Engine::Ref<UserSearchResultCell>> _cells;
};

}  // namespace Plimora
