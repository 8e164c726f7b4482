// The popups of the family, friend and town invitations that arrive as push messages or wait for
// the lobby, their answers, and the befriending of an invite link's owner.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/social/MemberManager.h"
#include "plimora/social/MemberPopups.h"
#include "plimora/social/VisitTownUIController.h"
#include "plimora/ui/PlimoraUICommonPopup.h"

namespace Plimora {
namespace {

// Passes empty callbacks, so callers here do not learn how the reload ended.
void ReloadMemberFamily() {
  Network::NetworkManager::Instance()->GetFamilyUserinfo(Network::NetworkManager::Action{}, {});
}

// A null popup ends the task at once, so callers can pass the result of Ask straight in without
// testing it.
Engine::Task<> ShowUntilClosed(UI::PlimoraUICommonPopup* popup) {
  if (!popup) co_return;
  Engine::Task<> closed = popup->ShowAsync({});
  co_await closed;
}

}  // namespace

Engine::Task<> MemberManager::ShowFamilyInvitePopUp(std::string fromUserseqNo, std::string inviteOwnerName,
                                                    std::string familySeqNo) {
  // Builds the action of one button. The strings are captured by value because the click comes
  // later; acceptYn may stay a plain pointer because only string literals are passed.
  const auto answer = [fromUserseqNo, familySeqNo](const char* acceptYn) {
    return UI::UIAction([fromUserseqNo, familySeqNo, acceptYn] {
      Network::NetworkManager::Instance()->SetInviteFamilyAcceptYn(fromUserseqNo, familySeqNo, acceptYn);
    });
  };
  Engine::Task<> shown = ShowUntilClosed(
      MemberPopups::Ask(MemberPopups::Named("{0} 님이 가족으로 초대했어요\n수락하시겠습니까?", inviteOwnerName), {},
                        answer("Y"), answer("N")));
  co_await shown;
}

// Asks only while the own member record is marked as invited. The invitation itself carries no
// sender here, so the family's admin in the member list is taken as the host.
Engine::Task<> MemberManager::MaybeShowFamilyInvitePopUp() {
  if (!IsFamilyInvited()) co_return;
  const MemberData* host = nullptr;
  // The loop has no early exit, so if several members carried the admin code the last one would be
  // taken.
  for (const MemberData& member : _memberList)
    if (member.familyUserTypeCode.value_or("") == ADMIN_CODE) host = &member;
  // The host's number is needed to send the answer, while a missing nickname only leaves the name
  // in the text empty.
  if (!host || !host->userSeqNo) {
    Engine::Debug::LogWarning("[MemberManager] the family invitation names no host");
    co_return;
  }
  // The arguments are copied into the new coroutine, so a reload of the member list while the
  // popup is open cannot invalidate them.
  Engine::Task<> asked = ShowFamilyInvitePopUp(*host->userSeqNo, host->nickname.value_or(""), familySeqNo);
  co_await asked;
}

// Both answers pass a callback that reloads the friend list, so the answered request is refreshed
// from the server. The wait here ends with the popup, not with that reload.
Engine::Task<> MemberManager::ShowFriendInvitePopUp(std::string senderUserSeqNo, std::string inviteOwnerName) {
  const auto answer = [senderUserSeqNo](const char* acceptYn) {
    return UI::UIAction([senderUserSeqNo, acceptYn] {
      Network::NetworkManager::Instance()->SetInviteFriendAcceptYn(
          senderUserSeqNo, acceptYn, [] { MemberManager::Instance()->GetFriendInformation(); });
    });
  };
  Engine::Task<> shown = ShowUntilClosed(MemberPopups::Ask(
      MemberPopups::Named("{0} 님이 \n친구로 초대했어요", inviteOwnerName), {}, answer("Y"), answer("N")));
  co_await shown;
}

// The family reload starts without waiting for the notice to close.
void MemberManager::ShowFamilyInviteY(const std::string& targetName) {
  MemberPopups::Notice(MemberPopups::Named("{0} 님이 \n가족에 추가되었어요", targetName)).Forget();
  ReloadMemberFamily();
}

void MemberManager::ShowFamilyInviteN(const std::string& targetName) {
  MemberPopups::Notice(MemberPopups::Named("{0} 님이 \n 가족 초대를 거절했어요.", targetName)).Forget();
  ReloadMemberFamily();
}

// Shows the question without waiting for it. The date and the whole token map are copied into each
// button's action and go back with the answer, so the reply can be matched to its invitation.
void MemberManager::ShowSpaceInvitePopUp(std::chrono::system_clock::time_point dateTime,
                                         std::map<std::string, std::string> token) {
  // Read with find, as a missing nickname must give an empty name and leave the map as it came.
  const auto nickname = token.find("nickname");
  const std::string name = nickname == token.end() ? std::string() : nickname->second;
  const auto answer = [dateTime, token](const char* acceptYn) {
    return UI::UIAction([dateTime, token, acceptYn] {
      Network::NetworkManager::Instance()->SetInviteFriendIntoSpaceAcceptYn(token, acceptYn, dateTime);
    });
  };
  UI::PlimoraUICommonPopup* popup =
      MemberPopups::Ask(MemberPopups::Named("{0} 님이 타운에서\n 초대를 요청했어요", name),
                        MemberPopups::Named("초대를 수락하면 지금 바로\n{0}님의 타운으로 이동합니다.", name),
                        answer("Y"), answer("N"));
  if (popup) popup->Show();
}

void MemberManager::ShowSpaceInviteY(const std::string& targetName) {
  MemberPopups::Notice(MemberPopups::Named("{0} 님의 \n공간에 방문했어요.", targetName)).Forget();
}

void MemberManager::ShowSpaceInviteN(const std::string& targetName) {
  MemberPopups::Notice(MemberPopups::Named("{0} 님이 \n방문을 거절했어요.", targetName)).Forget();
}

void MemberManager::ShowUserVisitTown(const std::string& visiterNickname) {
  VisitTownUIController::OnUserVisitTown(visiterNickname);
}

// The pointer leads into _guestList and is valid only until that list is next replaced, so don't
// keep it across a co_await. Returns null when no entry has the number.
const FriendData* MemberManager::FindGuest(const std::string& userSeqNo) const {
  for (const FriendData& entry : _guestList)
    if (entry.userSeqNo == userSeqNo) return &entry;
  return nullptr;
}

Engine::Task<> MemberManager::ShowBeFriend(std::string userSeqNo) {
  if (const FriendData* known = FindGuest(userSeqNo)) {
    // The nickname is put into the text before the first wait, while the entry found above is
    // still valid.
    Engine::Task<> shown =
        MemberPopups::Notice(MemberPopups::Named("{0} 님과는 \n이미 친구에요.", known->nickname.value_or("")));
    co_await shown;
    co_return;
  }
  Engine::Task<> asked = ForceBeFriend(std::move(userSeqNo));
  co_await asked;
}

// Looks the user up by number, then asks before befriending. Text that is no valid number skips
// the lookup and ends in the same notice as a failed one.
Engine::Task<> MemberManager::ForceBeFriend(std::string userSeqNo) {
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(userSeqNo.data(), userSeqNo.data() + userSeqNo.size(), number);
  std::optional<Network::ResGetUserInformation> user;
  // The whole text must be a number that fits 32 bits: "417" passes, while "41a" stops before the
  // end, an empty text is invalid and "3000000000" is out of range.
  if (error == std::errc() && end == userSeqNo.data() + userSeqNo.size()) {
    Network::ReqGetUserInformation request;
    request.userSeqNo = number;
    user = co_await Network::MiboNetworkManager::Instance().GetUserInformation(request);
  }
  if (!user || !user->nickname) {
    Engine::Task<> shown = MemberPopups::Notice("친구로 추가할 사용자 정보 조회에\n실패하였습니다.");
    co_await shown;
    co_return;
  }
  const std::string nickname = *user->nickname;
  UI::PlimoraUICommonPopup* popup =
      MemberPopups::Ask(MemberPopups::Named("{0} 님이 \n 친구로 초대했어요.", nickname), {},
                        UI::UIAction([userSeqNo, nickname] {
                          // Runs as a task of its own, so ForceBeFriend may end with the popup
                          // while this request is still under way.
                          MemberManager::Instance()->SetFriendByURL(userSeqNo, nickname).Forget();
                        }),
                        UI::UIAction());
  // Closed some other way, the popup ends the wait as a decline would.
  Engine::Task<> closed = ShowUntilClosed(popup);
  co_await closed;
}

// Sends the request and reports its result. A failure shows its notice and leaves the list as it
// is.
Engine::Task<> MemberManager::SetFriendByURL(std::string userSeqNo, std::string userNickName) {
  const bool befriended = co_await Network::MiboNetworkManager::Instance().SetFriendByURL(userSeqNo);
  if (!befriended) {
    Engine::Task<> shown = MemberPopups::Notice("초대에 실패하였습니다.");
    co_await shown;
    co_return;
  }
  Engine::Task<> shown = MemberPopups::Notice(MemberPopups::Named("{0} 님이 \n친구가 되었어요", userNickName));
  co_await shown;
  // Reached only after the notice closes; the service is looked up again because it may have been
  // replaced during the waits.
  MemberManager::Instance()->GetFriendInformation();
}

// Differs from ShowBeFriend in that it neither looks the user up nor asks: the caller supplies the
// nickname, and the request goes out at once unless the user is already listed.
Engine::Task<> MemberManager::BeFriendConfirmedLink(std::string userSeqNo, std::string nickname) {
  if (const FriendData* known = FindGuest(userSeqNo)) {
    Engine::Task<> shown =
        MemberPopups::Notice(MemberPopups::Named("{0} 님과는 \n이미 친구에요.", known->nickname.value_or("")));
    co_await shown;
    co_return;
  }
  Engine::Task<> befriended = SetFriendByURL(std::move(userSeqNo), std::move(nickname));
  co_await befriended;
}

}  // namespace Plimora
