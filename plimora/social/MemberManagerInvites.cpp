// The popups of the family, friend and town invitations that arrive as push messages or wait for
// the lobby, their answers, and the befriend question of an invite link.
#include <charconv>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/TextFormat.h"
#include "plimora/social/MemberManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"

namespace Plimora {
namespace {

constexpr const char* kAccept = "수락";
constexpr const char* kDecline = "거절";

// A common popup asking to accept or decline; null without a popup canvas.
UI::PlimoraUICommonPopup* AnswerPopup(const std::string& content, const std::string& semicontent,
                                      UI::UIAction accept, UI::UIAction decline) {
  using namespace UI;
  return PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(content) | setSemicontent(semicontent) |
         showCancelButton() | setConfirmButtonText(kAccept) | setCancelButtonText(kDecline) |
         addConfirmButtonClicked(std::move(accept)) | addCancelButtonClicked(std::move(decline));
}

void ReloadFamily() { Network::NetworkManager::Instance()->GetFamilyUserinfo(Network::NetworkManager::Action{}, {}); }

}  // namespace

Engine::Task<> MemberManager::ShowBeFriend(std::string userSeqNo) {
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(userSeqNo.data(), userSeqNo.data() + userSeqNo.size(), number);
  if (error != std::errc() || end != userSeqNo.data() + userSeqNo.size()) {
    Engine::Debug::LogWarning("[ShowBeFriend] not a user number: " + userSeqNo);
    co_return;
  }
  Engine::Task<> asked = CloudServicesManager::Instance()->ConfirmBeFriend(number);
  co_await asked;
}

Engine::Task<> MemberManager::ShowFamilyInvitePopUp(std::string fromUserseqNo, std::string inviteOwnerName,
                                                    std::string familySeqNo) {
  const auto answer = [fromUserseqNo, familySeqNo](const char* acceptYn) {
    return UI::UIAction([fromUserseqNo, familySeqNo, acceptYn] {
      Network::NetworkManager::Instance()->SetInviteFamilyAcceptYn(fromUserseqNo, familySeqNo, acceptYn);
    });
  };
  UI::PlimoraUICommonPopup* popup =
      AnswerPopup(TextFormat::Format("{0} 님이 가족으로 초대했어요\n수락하시겠습니까?", {inviteOwnerName}), {},
                  answer("Y"), answer("N"));
  if (!popup) co_return;
  Engine::Task<> closed = popup->ShowAsync({});
  co_await closed;
}

Engine::Task<> MemberManager::MaybeShowFamilyInvitePopUp() {
  if (!IsFamilyInvited()) co_return;
  const MemberData* host = nullptr;
  for (const MemberData& member : _memberList)
    if (member.familyUserTypeCode.value_or("") == ADMIN_CODE) host = &member;
  if (!host || !host->userSeqNo) {
    Engine::Debug::LogWarning("[MemberManager] the family invitation names no host");
    co_return;
  }
  Engine::Task<> asked = ShowFamilyInvitePopUp(*host->userSeqNo, host->nickname.value_or(""), familySeqNo);
  co_await asked;
}

Engine::Task<> MemberManager::MaybeShowFriendInvitePopUp() {
  // Taken first: an answer reloads the friend list while the next popup is still to come.
  std::vector<FriendData> received;
  for (const FriendData& entry : _guestList)
    if (entry.userFriendStatusCode.value_or("") == FRIEND_SEND_CODE && entry.userSeqNo) received.push_back(entry);
  for (const FriendData& entry : received) {
    Engine::Task<> asked = ShowFriendInvitePopUp(*entry.userSeqNo, entry.nickname.value_or(""));
    co_await asked;
  }
}

Engine::Task<> MemberManager::ShowFriendInvitePopUp(std::string senderUserSeqNo, std::string inviteOwnerName) {
  const auto answer = [senderUserSeqNo](const char* acceptYn) {
    return UI::UIAction([senderUserSeqNo, acceptYn] {
      Network::NetworkManager::Instance()->SetInviteFriendAcceptYn(
          senderUserSeqNo, acceptYn, [] { MemberManager::Instance()->GetFriendInformation(); });
    });
  };
  UI::PlimoraUICommonPopup* popup =
      AnswerPopup(TextFormat::Format("{0} 님이 \n친구로 초대했어요", {inviteOwnerName}), {}, answer("Y"), answer("N"));
  if (!popup) co_return;
  Engine::Task<> closed = popup->ShowAsync({});
  co_await closed;
}

void MemberManager::ShowFamilyInviteY(const std::string& targetName) {
  CloudServicesManager::ShowCommonPopup(TextFormat::Format("{0} 님이 \n가족에 추가되었어요", {targetName}));
  ReloadFamily();
}

void MemberManager::ShowFamilyInviteN(const std::string& targetName) {
  CloudServicesManager::ShowCommonPopup(TextFormat::Format("{0} 님이 \n 가족 초대를 거절했어요.", {targetName}));
  ReloadFamily();
}

void MemberManager::ShowSpaceInvitePopUp(std::chrono::system_clock::time_point dateTime,
                                         std::map<std::string, std::string> token) {
  const auto nickname = token.find("nickname");
  const std::string name = nickname == token.end() ? std::string() : nickname->second;
  const auto answer = [dateTime, token](const char* acceptYn) {
    return UI::UIAction([dateTime, token, acceptYn] {
      Network::NetworkManager::Instance()->SetInviteFriendIntoSpaceAcceptYn(token, acceptYn, dateTime);
    });
  };
  UI::PlimoraUICommonPopup* popup =
      AnswerPopup(TextFormat::Format("{0} 님이 타운에서\n 초대를 요청했어요", {name}),
                  TextFormat::Format("초대를 수락하면 지금 바로\n{0}님의 타운으로 이동합니다.", {name}), answer("Y"),
                  answer("N"));
  if (popup) popup->Show();
}

void MemberManager::ShowSpaceInviteN(const std::string& targetName) {
  CloudServicesManager::ShowCommonPopup(TextFormat::Format("{0} 님이 \n방문을 거절했어요.", {targetName}));
}

}  // namespace Plimora
