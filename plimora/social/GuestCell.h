// GuestCell: one friend of the friends view: picture, nickname, masked phone number, the visit
// button, a selection for the town invitation, the marker of a request the user sent, and, while
// the user hosts the own town, the marker of a friend who is in it (kept up to date as users join
// and leave the session). Made from its template; owned by its GameObject; main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plimora/session/ISessionUserJoinHandler.h"
#include "plimora/session/ISessionUserLeftHandler.h"
#include "plimora/social/FriendData.h"

namespace Engine {
class Texture2D;
}

namespace Plimora {

class ChatManager;
class VisitTownButton;

class GuestCell : public Engine::Behaviour, public ISessionUserJoinHandler, public ISessionUserLeftHandler {
 public:
  static constexpr const char* kRemoveAskText = "{0} 친구를 삭제하시겠습니까?";
  static constexpr const char* kVisitAskText = "{0}님의 타운에\n방문하시겠습니까?";
  static constexpr const char* kOpenTownAskText = "웬들 타운 공개 후 초대할 수 있습니다.\n공개로 변경하시겠습니까?";

  // Set on the template.
  std::vector<Engine::Color> _invitedColor;
  Engine::Ref<Engine::Image> _backGround;
  Engine::Ref<Engine::RawImage> _icon;
  Engine::Ref<Engine::Text> _nameText, _phoneNumText;
  Engine::Ref<Engine::GameObject> _stateObj, _invitingObj;
  Engine::Ref<Engine::Toggle> _selectToggle;
  Engine::Ref<VisitTownButton> _visitTown;

  Engine::Event<> OnClickInviteBtn;
  std::function<void()> selectAction;

  GuestCell() = default;
  GuestCell(const GuestCell& other);

  bool IsSelect() const { return _selectToggle && _selectToggle->isOn(); }
  Engine::RectTransform* RTransform() const;
  const std::string& UserSeqNo() const { return _userSeqNo; }
  std::string NameText() const { return _friendata.nickname.value_or(""); }
  const FriendData& Data() const { return _friendata; }

  void Init(const FriendData& data);
  void UpdateGuestCell();
  void Select();
  void UnSelect();
  void InviteToTown();
  void PostInviteToTown();
  void OnClickRemoveFriend();
  void OnVisitTown();
  void SetProfileImg(std::shared_ptr<Engine::Texture2D> img);
  void OnUserJoin(const std::string& userSeqNo) override;
  void OnUserLeft(const std::string& userSeqNo) override;

  // A phone number as the backend sends it (field-cipher text), masked for showing; empty when it
  // does not decrypt.
  static std::string MaskedPhoneNo(const std::optional<std::string>& aesText);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool FriendPresent() const;
  void OnChatUsersChanged();
  Engine::Task<> RunInviteToTown();
  Engine::Task<> ColourWhenPresent();
  static Engine::Task<> OpenTownAndInvite(Engine::Ref<GuestCell> self);

  FriendData _friendata;
  std::string _userSeqNo;
  bool registered_ = false;
  bool shownPresent_ = false;
  Engine::Ref<ChatManager> chat_;
  Engine::EventHandle chatHandle_ = 0;
};

}  // namespace Plimora
