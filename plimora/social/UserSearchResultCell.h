// UserSearchResultCell: one row of a user search: the found user's nickname and contact line and,
// in the recommender view, a pick button that runs the caller's action. So far only that view; the
// friend and family views come with the social features' own work. Made from its template; owned by
// its GameObject; main thread only.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "plimora/backend/ResGetUserInformation.h"
#include "plimora/social/MemberManagerUI.h"

namespace Plimora {

class UserSearchResultCell : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplatePath = "_Local/Blueprints/UI/UserSearchResultCell";

  // Set on the template.
  Engine::Ref<Engine::Text> _nicknameText;
  Engine::Ref<Engine::Text> _infoText;
  Engine::Ref<Engine::Button> _pickButton;

  UserSearchResultCell() = default;
  UserSearchResultCell(const UserSearchResultCell& other) = default;

  // The owner list is the member screen's users (none for the recommender view).
  void Init(const std::vector<Network::ResGetUserInformation>* owner, MemberManagerUI::View view,
            const Network::ResGetUserInformation& data, std::function<void()> action);
  MemberManagerUI::View CurrentView() const { return _view; }
  const Network::ResGetUserInformation& Data() const { return _data; }

  void OnDestroy() override;

  static void RegisterTemplate();
  static void BuildTemplate(Engine::GameObject& root);

 private:
  Network::ResGetUserInformation _data;
  MemberManagerUI::View _view = MemberManagerUI::View::Guest;
  std::function<void()> _action;
  Engine::EventHandle pickHandle_ = 0;
};

}  // namespace Plimora
