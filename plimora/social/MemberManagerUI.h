// MemberManagerUI: the member-management canvas: the family and friends tabs kept in step with the
// member service, the add-family list, the invite panel (a share-sheet link or a user search), the
// user search with its result, the SMS invitation of a number nobody has, the create-family guide,
// and the friend mission's reminder at four friends. The overlay's and the lobby's invite buttons
// open it on the friends tab. Owned by its template's root; belongs to the current scene; main
// thread only.
//
//   if (MemberManagerUI* screen = MemberManagerUI::FindOrCreate()) screen->OnClickGuestViewBtn();
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/core/IGeneratedDynamicLinkCallback.h"
#include "plimora/social/IClickEventInviteFriend.h"

namespace Plimora {

namespace UI {
class HighlightButton;
}
namespace Network {
struct ResGetUserInformation;
}
class MemberView;
class GuestView;
class FamilyView;
class UserSearchUI;
class UserSearchResultUI;
class InviteFriendUI;

class MemberManagerUI : public Engine::Behaviour, public IClickEventInviteFriend, public IGeneratedDynamicLinkCallback {
 public:
  // Recommend is never shown here: the user search reads it to choose its result's action.
  enum class View { Guest = 0, Family = 1, Recommend = 2 };

  static constexpr const char* kBlueprint = "_Local/Blueprints/UI/Canvas/MemberManagerUI";
  static constexpr int REMIND_FRIENDS_MISSION_COUNT = 4;
  static constexpr const char* kFamilyMenuCode = "2208";
  static constexpr const char* kFriendsMenuCode = "2209";
  static constexpr const char* kSelfInviteText = "자기 자신은 초대할 수 없습니다.";
  static constexpr const char* kSearchFriendTitle = "친구 추가";
  static constexpr const char* kInviteTextGroup = "90";
  static constexpr const char* kInviteTextCode = "01";
  static constexpr const char* kShareTitle = "Wendle 초대";
  static constexpr const char* kShareText = "Wendle에서 친구해요!\n{0}님이 Wendle 친구로 초대합니다.\n{1}";
  static constexpr const char* kReminderNpc = "MissionHat";
  static constexpr const char* kReminderText =
      "{0}님의 웬들 친구가 벌써 4명이네요!\n웬들 친구가 5명이 되면 웬들 인싸모자를 드려요!";
  // The width of one page of the screen's paged lists.
  static constexpr float kPageWidth = 980;

  // Set on the template.
  Engine::Ref<MemberView> _memberView;
  Engine::Ref<GuestView> _guestView;
  Engine::Ref<FamilyView> _familyView;
  Engine::Ref<UI::HighlightButton> _memberViewBtn, _guestViewBtn;
  Engine::Ref<Engine::GameObject> _createFamilyGuide;
  Engine::Ref<UserSearchUI> _userSearchUI;
  Engine::Ref<UserSearchResultUI> _userSearchResultUI;
  Engine::Ref<InviteFriendUI> _inviteFriendUI;

  MemberManagerUI() = default;
  MemberManagerUI(const MemberManagerUI& other);

  static bool IsNull() { return !instance_; }
  static MemberManagerUI* Instance() { return instance_.get(); }
  // The open screen, else one made from its template at the origin of the current scene; null
  // without a template.
  static MemberManagerUI* FindOrCreate();
  bool IsStarted() const { return _isStarted; }
  View CurrentView() const { return _currentView; }
  const std::string& NotFoundUser() const { return _notFoundUser; }

  void ShowMemberView();
  void OnClickMemberViewBtn() { ShowMemberView(); }
  void ShowGuestView();
  void OnClickGuestViewBtn() { ShowGuestView(); }
  // The add-family list.
  void OnClickSearchMemberBtn();
  void OnClickInviteFriendBtn();
  void OnClickInviteLinkBtn() override;
  void OnClickSearchGuestBtn() override;
  void OnClickCreateFamily();
  void StartCreateFamilyGroundGuide();
  void CheckHasFamily();
  // The user search: the typed text as a phone number, then as a nickname.
  void OnSearchUser(const std::string& user);
  void OnClickSendSMS();
  void OnGeneratedShortUrlCallBack(const std::string& shortDLinkUrl) override;
  void OnErrorCallback(const std::string& longDLinkUrl, std::exception_ptr exception) override;
  void sendInviteLink(const std::string& linkUrl);
  void RemindFriendMission();
  // Destroys the canvas and reports leaving the tab shown.
  void OnClickCloseBtn();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The screen's template and its cells' (MemberManagerUIBlueprint.cpp).
  static void RegisterTemplate();

 private:
  Engine::Task<> Search(std::string user);
  void ShowFound(const Network::ResGetUserInformation& user, const std::string& searched);
  void OpenSms();
  Engine::Task<> AskInvitations();
  void AddMemberListeners();
  void RemoveMemberListeners();

  static inline Engine::Ref<MemberManagerUI> instance_;
  View _currentView = View::Guest;
  std::string _notFoundUser;
  std::optional<std::string> _inviteString;
  bool _isStarted = false;
  bool _inviteStringAsked = false;
  Engine::EventHandle familyHandle_ = 0, guestHandle_ = 0, guestFailHandle_ = 0, searchHandle_ = 0;
};

}  // namespace Plimora
