// UserSearchResultCell: one row of a user search: the found user's picture, nickname and contact
// line and the button of the member screen's view: invite as friend ("친구 추가"), invite into the
// family ("가족 추가") or pick as recommender ("추천인 선택", the caller's action). The server's
// refusal codes of an invitation become fixed messages; a refused row stays for another try. Made
// from its template; owned by its GameObject; main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "plimora/backend/ResGetUserInformation.h"
#include "plimora/social/MemberManagerUI.h"

namespace Engine {
class Texture2D;
}

namespace Plimora {

class UserSearchResultUI;
class MissionInteraction;

class UserSearchResultCell : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplatePath = "_Local/Blueprints/UI/UserSearchResultCell";
  static constexpr const char* kInvitedText = "초대를 성공하였습니다.";
  static constexpr const char* kInviteFailedText = "초대에 실패하였습니다.";

  // Set on the template.
  Engine::Ref<Engine::RawImage> _profileImg;
  Engine::Ref<Engine::Text> _nicknameText;
  Engine::Ref<Engine::Text> _infoText;
  Engine::Ref<Engine::Text> _buttonName;
  Engine::Ref<Engine::Button> _pickButton;
  // Taken from the cell's own object when the template sets none.
  Engine::Ref<MissionInteraction> missionInteraction;

  UserSearchResultCell() = default;
  UserSearchResultCell(const UserSearchResultCell& other) = default;

  // The owner is the result screen, none for the recommender search of the lobby.
  void Init(UserSearchResultUI* owner, MemberManagerUI::View view, const Network::ResGetUserInformation& data,
            std::function<void()> action);
  MemberManagerUI::View CurrentView() const { return _view; }
  const Network::ResGetUserInformation& Data() const { return _data; }

  void InviteFriend(const std::string& userSeqNo);
  void InviteFamily(const std::string& userSeqNo);
  void OnSuccessInvite();
  // failText: the backend's reply body.
  void OnFailInvite(const std::string& failText);
  // The fixed message of a refusal's "code".
  static std::string InviteFailureMessage(const std::string& failText);
  void SetProfileImg(std::shared_ptr<Engine::Texture2D> texture);

  void Start() override;
  void OnDestroy() override;

  static void RegisterTemplate();
  static void BuildTemplate(Engine::GameObject& root);

 private:
  Engine::Ref<UserSearchResultUI> _owner;
  Network::ResGetUserInformation _data;
  MemberManagerUI::View _view = MemberManagerUI::View::Family;
  std::function<void()> _action;
  Engine::EventHandle pickHandle_ = 0;
};

}  // namespace Plimora
