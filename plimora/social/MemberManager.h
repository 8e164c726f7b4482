// MemberManager: the signed-in user's family and friends: the family number ("-1" without a family),
// the family and friend lists handed over by every load and whether each is loaded, the family
// schedule of one month, the popups of the family, friend and town invitations and of invite links
// with their answers, and the removals of friends and family with the popups of their failures.
// One per process (ISingleton); main thread only.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "plimora/backend/NetworkManagerResults.h"
#include "plimora/core/ISingleton.h"
#include "plimora/social/CalendarType.h"
#include "plimora/social/FriendData.h"
#include "plimora/social/MemberData.h"

namespace Plimora {

class CalendarIcon;

class MemberManager : public ISingleton<MemberManager> {
 public:
  static constexpr const char* kNoFamily = "-1";
  // Family roles, as MemberData::familyUserTypeCode carries them.
  static constexpr const char* ADMIN_CODE = "0501";
  static constexpr const char* MEMBER_CODE = "0502";
  static constexpr const char* INVITED_CODE = "0503";
  // Friend states, as FriendData::userFriendStatusCode carries them: a friend, a request the user
  // sent, a request the user received.
  static constexpr const char* FRIEND_NORMAL_CODE = "0601";
  static constexpr const char* FRIEND_INVITED_CODE = "0602";
  static constexpr const char* FRIEND_SEND_CODE = "0603";
  // The server's codes: no friend data (also a user without friends), a family that still has
  // members, no family data.
  static constexpr const char* kNoFriendsCode = "10206";
  static constexpr const char* kFamilyHasMembersCode = "10205";
  static constexpr const char* kNoFamilyCode = "10203";

  MemberManager() = default;
  MemberManager(const MemberManager& other) = default;

  // The signed-in user's family number as decimal text; kNoFamily without a family.
  std::string familySeqNo = kNoFamily;
  // The family calendar's event of today, shown by a home's calendar icon.
  CalendarType todayCalendarType = CalendarType::Default;

  // The family list after every load, and after a failed one (then empty when the family was dropped).
  Engine::Event<const std::vector<MemberData>&> OnFamilyDataUpdate;
  // The family was dropped because it could no longer be loaded.
  Engine::Event<> OnFamilyLeaved;
  // The friend list after every load; a failed load other than "no friends" raises OnGetGuestDataFail.
  Engine::Event<const std::vector<FriendData>&> OnGuestDataUpdated;
  Engine::Event<> OnGetGuestDataFail;

  bool HasFamily() const { return familySeqNo != kNoFamily; }
  // The family's host; none until the family data says so.
  std::optional<MemberData> adminMemberData;
  // The signed-in user is the family's host.
  bool IsAdmin() const;
  // Marks the member list as loaded (a user without a family has nothing more to load).
  void OnInitializedMemberList() { _isInitializedMemberList = true; }
  bool IsInitializedMemberList() const { return _isInitializedMemberList; }
  // Set once the friend list has been loaded, or has failed to load.
  bool IsInitializedGuestList() const { return _isInitializedGuestList; }
  // The user's own family entry says "invited": the invitation is still to be answered.
  bool IsFamilyInvited() const;
  // A received friend request is still to be answered.
  bool CheckFriendInvited() const;
  // The user's entry in the friend list is a request the user sent; in the family list, an invitation.
  bool IsInviteingFriend(const std::string& userSeqNo) const;
  bool IsInviteingFamily(const std::string& userSeqNo) const;
  // The family in the server's order, the signed-in user included, and the user's own entry.
  const std::vector<MemberData>& MemberList() const { return _memberList; }
  // Friends and open friend requests in the server's order.
  const std::vector<FriendData>& GuestList() const { return _guestList; }
  const std::optional<MemberData>& MyMemberData() const { return _myMemberData; }
  // The signed-in user's role in the family; empty without one.
  std::string MyFamilyUserTypeCode() const {
    return _myMemberData ? _myMemberData->familyUserTypeCode.value_or("") : std::string();
  }

  // The success and failure ends of every family load. A list without the user's own entry is a
  // failure: the user is no longer in that family.
  void OnGetFamilyData(const Network::FamilyDataResult& familyData);
  void OnFailedGetFamilyData();
  // Loads the friend list (MemberManagerFriends.cpp), ending in one of the two below.
  void GetFriendInformation();
  // Also sets the session record's friend count to the number of friends.
  void OnGetGuestData(const Network::GetFriendInfoResult& guestData);
  // "no friends" is an empty list; any other failure keeps the held list.
  void OnFailGetGuestData(const std::string& jsonText);
  // Loads the family schedule of the current month into ScheduleData.
  void InitSchedule();
  // Keeps the month and takes today's event kind from it (the last event of today wins); a month
  // without an event today keeps the kind held.
  void SetScheduleData(const Network::FamilyScheduleResult& data);
  const std::optional<Network::FamilyScheduleResult>& ScheduleData() const { return _scheduleData; }
  // The event kind of the held month on that day, month and day compared as written ("05", not "5");
  // empty when there is none.
  std::string GetScheduleType(const std::string& month, const std::string& day) const;

  // Removals; a failure shows its popup and reloads what it changed (HandleFriendErrorCode,
  // HandleFamilyErrorCode), a success reloads the friends, or the family and the own home.
  void DeleteFriend(const std::string& userSeqNo);
  void DeleteFamily();
  void LeaveFamily();
  void RemoveFamilyUser(const std::string& userSeqNo);
  void OnChangeFamily();
  void HandleFriendErrorCode(const std::string& jsonText);
  void HandleFamilyErrorCode(const std::string& jsonText);

  // The guide's family-ground talk, then the town's family-ground guide when the town's buttons are
  // up; both run on by themselves (MemberManagerGround.cpp). After a family was made, and after an
  // accepted family invite, whose talk names the family's host.
  void ShowFamilyGroundCreatePopUp();
  void ShowInvitedFamilyGroundPopUp();
  // Opens the family calendar screen, bound to the prop when one is given.
  void CreateCalendarUI(CalendarIcon* icon);

  // The invitation popups of the push messages (MemberManagerInvites.cpp). An answer goes to the
  // backend as "Y" (수락) or "N" (거절); the family one completes when its popup closes.
  Engine::Task<> ShowFamilyInvitePopUp(std::string fromUserseqNo, std::string inviteOwnerName, std::string familySeqNo);
  // Then the family is reloaded.
  void ShowFamilyInviteY(const std::string& targetName);
  void ShowFamilyInviteN(const std::string& targetName);
  // The lobby's questions once the lists are in: the family's invitation, when the user is invited,
  // from the family's host; then each received friend request in list order, one popup after the
  // other. Each completes when its last popup has closed, at once when there is nothing to ask.
  Engine::Task<> MaybeShowFamilyInvitePopUp();
  Engine::Task<> MaybeShowFriendInvitePopUp();
  // An accepted or declined request reloads the friend list.
  Engine::Task<> ShowFriendInvitePopUp(std::string senderUserSeqNo, std::string inviteOwnerName);
  // A friend request arrived: a fresh friend list, then one popup per received request, each after
  // the previous one closed; the listeners get the fresh list after the last.
  Engine::Task<> CheckInviteFriend(std::string fromUserSeqNo, std::string nickname);
  // The other user answered the user's request; then the friends are reloaded.
  void ShowFriendInviteY(const std::string& targetName);
  void ShowFriendInviteN(const std::string& targetName);

  // An invite link's user (number as text): "already friends" when the friend list has them,
  // otherwise ForceBeFriend. Completes when its last popup has closed.
  Engine::Task<> ShowBeFriend(std::string userSeqNo);
  // Looks the user up and asks whether to accept them as a friend.
  Engine::Task<> ForceBeFriend(std::string userSeqNo);
  // Befriends the link's owner; the server may refuse, then nothing changes but a popup.
  Engine::Task<> SetFriendByURL(std::string userSeqNo, std::string userNickName);
  // The befriend step of an invite link the user confirmed when it opened, with the inviter's name.
  Engine::Task<> BeFriendConfirmedLink(std::string userSeqNo, std::string nickname);

  // dateTime: when the invitation was sent, since its freshness runs from then; token: the push data.
  void ShowSpaceInvitePopUp(std::chrono::system_clock::time_point dateTime, std::map<std::string, std::string> token);
  void ShowSpaceInviteY(const std::string& targetName);
  void ShowSpaceInviteN(const std::string& targetName);
  // Someone came to the user's town: the visit notice of VisitTownUIController.
  static void ShowUserVisitTown(const std::string& visiterNickname);

 private:
  Engine::Task<> AskReceivedFriendRequests(std::vector<FriendData> list);
  // The friend list's entry of that user, whatever its state.
  const FriendData* FindGuest(const std::string& userSeqNo) const;

  void ClearFamily();

  bool _isInitializedMemberList = false;
  bool _isInitializedGuestList = false;
  std::vector<FriendData> _guestList;
  std::vector<MemberData> _memberList;
  std::optional<MemberData> _myMemberData;
  std::optional<Network::FamilyScheduleResult> _scheduleData;
};

}  // namespace Plimora
