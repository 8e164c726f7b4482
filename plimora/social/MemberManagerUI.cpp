/*
 * Drives the family and friends screen: events of the member service fill the two tab views, and
 * clicks become network requests, shares or text messages. Awake claims the shared instance and
 * wires the search; Start adds the service listeners before it requests both lists, so the replies
 * find them in place; OnDestroy takes them off again. A search runs from OnSearchUser through
 * Search to the result panel, and a text not found as a phone number is kept for the SMS. Network
 * and event callbacks that touch the screen hold a Ref and test it first, because they can arrive
 * after it is destroyed.
 */
#include "plimora/social/MemberManagerUI.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/json/Json.h"
#include "engine/platform/ShareSheet.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/companions/NPCDialogUI.h"
#include "plimora/core/Client.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/NativeUtility.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/TextFormat.h"
#include "plimora/lobby/MiboLobbyManager.h"
#include "plimora/social/FamilyView.h"
#include "plimora/social/GuestView.h"
#include "plimora/social/InviteFriendUI.h"
#include "plimora/social/MemberManager.h"
#include "plimora/social/MemberPopups.h"
#include "plimora/social/MemberView.h"
#include "plimora/social/UserSearchResultUI.h"
#include "plimora/social/UserSearchUI.h"
#include "plimora/ui/HighlightButton.h"

namespace Plimora {
namespace {

Network::UserData& ScreenUser() { return Network::MiboNetworkManager::Instance().GetUserData(); }

std::string ScreenNickname() { return Network::NetworkManager::Instance()->UserNickname(); }

}  // namespace

// The copy of a template keeps its wiring, never the original's registrations.
MemberManagerUI::MemberManagerUI(const MemberManagerUI& other)
    : Engine::Behaviour(other),
      _memberView(other._memberView),
      _guestView(other._guestView),
      _familyView(other._familyView),
      _memberViewBtn(other._memberViewBtn),
      _guestViewBtn(other._guestViewBtn),
      _createFamilyGuide(other._createFamilyGuide),
      _userSearchUI(other._userSearchUI),
      _userSearchResultUI(other._userSearchResultUI),
      _inviteFriendUI(other._inviteFriendUI) {}

// The screen belongs to the current scene: made at the origin, not kept across scene loads.
MemberManagerUI* MemberManagerUI::FindOrCreate() {
  // An open screen is returned as it is, so repeated calls do not stack a second canvas.
  if (!IsNull()) return Instance();
  Engine::GameObject* blueprint = ResourceManager::Load<Engine::GameObject>(kBlueprint, ".blueprint");
  if (!blueprint) return nullptr;
  Engine::GameObject* root = Engine::Instantiate(blueprint);
  root->transform()->SetLocalPosition({});
  root->transform()->SetLocalRotation(Engine::Quaternion::identity());
  root->transform()->SetLocalScale({1, 1, 1});
  return root->GetComponentInChildren<MemberManagerUI>(true);
}

// Runs before anything is loaded, so the instance and the search work even if Start leaves early.
// The joystick stopped here is started again by OnClickCloseBtn.
void MemberManagerUI::Awake() {
  instance_ = this;
  Engine::Ref<MemberManagerUI> self(this);
  if (_userSearchUI)
    searchHandle_ = _userSearchUI->OnSearchUserEvent.Add([self](const std::string& user) {
      if (self) self->OnSearchUser(user);
    });
  if (_inviteFriendUI) _inviteFriendUI->setClickEventListener(this);
  Client::StopJoystick();
  _isStarted = false;
}

void MemberManagerUI::Start() {
  // Without a signed-in user there is nothing to load.
  if (!ScreenUser().IsSignIn()) return;
  // Must come before the requests below: the views are filled by the service's events, not by the
  // replies directly.
  AddMemberListeners();
  Engine::Ref<MemberManagerUI> self(this);
  Network::NetworkManager& network = *Network::NetworkManager::Instance();
  network.GetFamilyUserinfo({}, [self] {
    if (self && self->_memberView) self->_memberView->ResetMemberView();
  });
  // The replies go to the service even if the screen is gone by then; only the view's reset
  // depends on it. The reset comes before OnFailGetGuestData, which may publish an empty list that
  // the view then has to show.
  network.GetFriendInformation(
      [](const Network::GetFriendInfoResult& friends) { MemberManager::Instance()->OnGetGuestData(friends); },
      [self](const std::string& reply) {
        if (self && self->_guestView) self->_guestView->ResetGuestView();
        MemberManager::Instance()->OnFailGetGuestData(reply);
      });
  // Not awaited, and not tied to the two loads above: the questions rest on what the service holds
  // at the moment each is asked.
  AskInvitations().Forget();
  _isStarted = true;
}

// The family question comes first and the friend requests follow once it is closed, so the popups
// do not overlap. No field of the screen is used after a wait, so closing the screen meanwhile
// does no harm here.
Engine::Task<> MemberManagerUI::AskInvitations() {
  co_await MemberManager::Instance()->MaybeShowFamilyInvitePopUp();
  co_await MemberManager::Instance()->MaybeShowFriendInvitePopUp();
}

// Keeps the three handles, which RemoveMemberListeners needs to take the same registrations off.
void MemberManagerUI::AddMemberListeners() {
  MemberManager& members = *MemberManager::Instance();
  Engine::Ref<MemberManagerUI> self(this);
  familyHandle_ = members.OnFamilyDataUpdate.Add([self](const std::vector<MemberData>& family) {
    if (!self) return;
    self->CheckHasFamily();
    if (self->_memberView) self->_memberView->UpdateMember(family);
  });
  guestHandle_ = members.OnGuestDataUpdated.Add([self](const std::vector<FriendData>& friends) {
    if (!self) return;
    if (self->_guestView) self->_guestView->UpdateGuest(friends);
    // Checked on each published friend list, so a newly accepted friend can trigger the reminder
    // while the screen is open.
    self->RemindFriendMission();
  });
  guestFailHandle_ = members.OnGetGuestDataFail.Add([self] {
    if (self && self->_guestView) self->_guestView->ResetGuestView();
  });
}

// The member service outlives the screen: a later update must not reach the destroyed views.
void MemberManagerUI::RemoveMemberListeners() {
  // The service can already be gone when the screen is torn down, hence the null test.
  MemberManager* members = MemberManager::GetInstance();
  if (!members) return;
  members->OnFamilyDataUpdate.Remove(familyHandle_);
  members->OnGuestDataUpdated.Remove(guestHandle_);
  members->OnGetGuestDataFail.Remove(guestFailHandle_);
  familyHandle_ = guestHandle_ = guestFailHandle_ = 0;
}

void MemberManagerUI::OnDestroy() {
  RemoveMemberListeners();
  if (_userSearchUI) _userSearchUI->OnSearchUserEvent.Remove(searchHandle_);
  // Cleared only if it still points here: OnClickCloseBtn may have released it earlier, and a
  // newly opened screen may hold it by now.
  if (instance_.get() == this) instance_ = nullptr;
}

void MemberManagerUI::ShowMemberView() {
  gameObject()->SetActive(true);
  if (_guestView) _guestView->gameObject()->SetActive(false);
  if (_memberView) _memberView->gameObject()->SetActive(true);
  if (_memberViewBtn) _memberViewBtn->ChangeToHighlight();
  if (_guestViewBtn) _guestViewBtn->ChangeToNormalBtn();
  // Besides marking the tab, this is handed to the search result panel by ShowFound.
  _currentView = View::Family;
  Network::NetworkManager::Instance()->CreateUserMenuUsage(kFamilyMenuCode);
}

void MemberManagerUI::ShowGuestView() {
  gameObject()->SetActive(true);
  if (_guestView) _guestView->gameObject()->SetActive(true);
  if (_memberView) _memberView->gameObject()->SetActive(false);
  if (_memberViewBtn) _memberViewBtn->ChangeToNormalBtn();
  if (_guestViewBtn) _guestViewBtn->ChangeToHighlight();
  _currentView = View::Guest;
  Network::NetworkManager::Instance()->CreateUserMenuUsage(kFriendsMenuCode);
  // Filled after the view is active, from the list the service already holds; later changes arrive
  // through OnGuestDataUpdated.
  if (_guestView) _guestView->Init(this, MemberManager::Instance()->GuestList());
}

void MemberManagerUI::OnClickSearchMemberBtn() {
  if (!_familyView) return;
  _familyView->gameObject()->SetActive(true);
  _familyView->Active();
}

void MemberManagerUI::OnClickInviteFriendBtn() {
  if (_inviteFriendUI) _inviteFriendUI->gameObject()->SetActive(true);
}

void MemberManagerUI::OnClickInviteLinkBtn() {
  // The link comes back through OnGeneratedShortUrlCallBack or OnErrorCallback, and both lead to
  // the share sheet.
  CloudServicesManager::Instance()->GenerateInviteFriendMsg(ScreenUser().userSeqNo(), this);
}

void MemberManagerUI::OnClickSearchGuestBtn() {
  if (_userSearchUI) _userSearchUI->Show(kSearchFriendTitle);
}

void MemberManagerUI::OnClickCreateFamily() {
  Engine::Ref<MemberManagerUI> self(this);
  // The guide starts from the request's callback, and only if the screen still exists then.
  Network::NetworkManager::Instance()->CreateFamily([self] {
    if (self) self->StartCreateFamilyGroundGuide();
  });
}

void MemberManagerUI::StartCreateFamilyGroundGuide() {
  // Plays the talk only where no lobby manager exists.
  if (MiboLobbyManager::IsNull()) MemberManager::Instance()->ShowFamilyGroundCreatePopUp();
}

void MemberManagerUI::CheckHasFamily() {
  if (_createFamilyGuide) _createFamilyGuide->SetActive(!MemberManager::Instance()->HasFamily());
}

// Stops a search for oneself, by nickname or by phone number, before any request is sent. An empty
// own number is not compared, since it would make an empty search text look like the user's own.
void MemberManagerUI::OnSearchUser(const std::string& user) {
  const std::optional<std::string> ownPhone = ScreenUser().DecryptedPhoneNo();
  if (user == ScreenNickname() || (ownPhone && !ownPhone->empty() && user == *ownPhone)) {
    CloudServicesManager::ShowCommonPopup(kSelfInviteText);
    return;
  }
  Search(user).Forget();
}

// Tries the text as a phone number, then as a nickname. "Mina", for example, misses as a number,
// is found as a nickname, and is shown together with the text that was typed.
Engine::Task<> MemberManagerUI::Search(std::string user) {
  Engine::Ref<MemberManagerUI> self(this);
  // Cleared first, so that a number missed by an earlier search cannot become the SMS recipient of
  // this one.
  _notFoundUser.clear();
  Network::ReqGetUserInformation byPhone;
  byPhone.phoneNo = user;
  std::optional<Network::ResGetUserInformation> found =
      co_await Network::MiboNetworkManager::Instance().GetUserInformation(byPhone);
  // The screen may have been closed during the request. This test has to follow each wait before a
  // field is touched.
  if (!self) co_return;
  if (found) co_return ShowFound(*found, user);
  // Nobody has that number: it is kept for the SMS, and the text is tried as a nickname.
  _notFoundUser = user;
  Network::ReqGetUserInformation byNickname;
  byNickname.nickname = user;
  found = co_await Network::MiboNetworkManager::Instance().GetUserInformation(byNickname);
  if (!self) co_return;
  if (found) co_return ShowFound(*found, user);
  if (_userSearchResultUI) _userSearchResultUI->ShowNotFoundUser(user);
}

void MemberManagerUI::ShowFound(const Network::ResGetUserInformation& user, const std::string& searched) {
  if (_userSearchResultUI) _userSearchResultUI->Show(_currentView, user, searched);
}

// The invitation text is fetched once and kept, so later clicks open the SMS directly. Clicks made
// while the request is running do nothing.
void MemberManagerUI::OnClickSendSMS() {
  if (_inviteString) return OpenSms();
  if (_inviteStringAsked) return;
  // Set before the request, so that a failure reported at once can still clear it.
  _inviteStringAsked = true;
  Engine::Ref<MemberManagerUI> self(this);
  Network::NetworkManager::Instance()->GetCode(
      kInviteTextGroup, kInviteTextCode,
      [self](const Engine::JsonValue& reply) {
        if (!self) return;
        const Engine::JsonValue* result = reply.is_object() && reply.contains("result") ? &reply["result"] : nullptr;
        // The reply must look like {"result": {"codeValue": "text"}}. Any other shape stores
        // nothing and clears the flag, so the next click asks again.
        if (!result || !result->is_object() || !result->contains("codeValue") || !(*result)["codeValue"].is_string()) {
          self->_inviteStringAsked = false;
          return;
        }
        self->_inviteString = (*result)["codeValue"].get<std::string>();
        self->OpenSms();
      },
      [self] {
        if (self) self->_inviteStringAsked = false;
      });
}

// Needs _inviteString to hold a value; both callers make sure of it. The recipient is read now, so
// it is the number of the latest search.
void MemberManagerUI::OpenSms() { NativeUtility::SendSms(_notFoundUser, *_inviteString); }

void MemberManagerUI::OnGeneratedShortUrlCallBack(const std::string& shortDLinkUrl) { sendInviteLink(shortDLinkUrl); }

// A link that could not be shortened is shared in its long form, so the invitation still goes out.
void MemberManagerUI::OnErrorCallback(const std::string& longDLinkUrl, std::exception_ptr) {
  sendInviteLink(longDLinkUrl);
}

void MemberManagerUI::sendInviteLink(const std::string& linkUrl) {
  const std::string nickname = ScreenUser().nickname().value_or("");
  // The nickname fills {0} and the link {1}, in the order of the list. A missing nickname leaves
  // its place empty.
  Engine::ShareSheet().SetTitle(kShareTitle).SetText(TextFormat::Format(kShareText, {nickname, linkUrl})).Share();
}

// Counts the friends with normal status, leaving out an entry for the user's own number: four
// friends plus the user's own entry still count as 4.
void MemberManagerUI::RemindFriendMission() {
  const std::string me = std::to_string(ScreenUser().userSeqNo());
  const std::vector<FriendData>& friends = MemberManager::Instance()->GuestList();
  const auto count = std::count_if(friends.begin(), friends.end(), [&me](const FriendData& entry) {
    return entry.userFriendStatusCode == MemberManager::FRIEND_NORMAL_CODE && entry.userSeqNo != me;
  });
  // Only an exact match shows the reminder, so 3 or 5 friends stay silent. Nothing records that it
  // was shown, so another update with the same count shows it again.
  if (count != REMIND_FRIENDS_MISSION_COUNT) return;
  const std::string text = MemberPopups::Named(kReminderText, ScreenNickname());
  NPCDialogUI::Show(kReminderNpc, text, false, false, [] { Client::StopJoystick(); },
                    [] { Client::ActivateJoystick(); });
}

void MemberManagerUI::OnClickCloseBtn() {
  // Released here rather than left to OnDestroy, so a FindOrCreate after this call makes a new
  // screen instead of returning the one being closed.
  if (instance_.get() == this) instance_ = nullptr;
  Network::NetworkManager& network = *Network::NetworkManager::Instance();
  network.CreateUserMenuOut(kFamilyMenuCode);
  network.CreateUserMenuOut(kFriendsMenuCode);
  Engine::Transform* parent = transform()->parent();
  // The parent is destroyed when there is one, since removing only this object would leave the
  // canvas root behind.
  Engine::Destroy(parent ? parent->gameObject() : gameObject());
  // Undoes the stop made in Awake, provided the client still exists.
  if (Client::GetInstance()) Client::ActivateJoystick();
}

}  // namespace Plimora
