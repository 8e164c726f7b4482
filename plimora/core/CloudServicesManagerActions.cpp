// The reactions of the feature services to their push types: the family, friend and town
// invitations, the home post-its, the work memos and the visits to the own town; and the member service's
// befriending of a confirmed invite link; then the reactions features add themselves (the letters, the
// campus's seat changes and live streams).
// The services of the other types are not built yet; their messages are only logged by the dispatcher.
#include <map>
#include <string>

#include "plimora/backend/NetworkManager.h"
#include "plimora/campus/WorkMemoManager.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/FCMCode.h"
#include "plimora/social/MemberManager.h"
#include "plimora/social/SpaceMemoManager.h"

namespace Plimora {
namespace {

std::string Field(const CloudServicesManager::MessageData& data, const char* key) {
  auto found = data.find(key);
  return found == data.end() ? std::string() : found->second;
}

std::map<std::string, CloudServicesManager::PushAction>& FeaturePushActions() {
  static std::map<std::string, CloudServicesManager::PushAction> actions;
  return actions;
}

}  // namespace

void CloudServicesManager::AddFeaturePushAction(std::string pushTypeCode, PushAction action) {
  if (CloudServicesManager* live = GetInstance()) live->SetPushAction(pushTypeCode, action);
  FeaturePushActions()[std::move(pushTypeCode)] = std::move(action);
}

void CloudServicesManager::RegisterPushActions() {
  SetPushAction(std::string(FCMCode::FamilyInvite), [](const MessageData& data, Clock::time_point) {
    MemberManager::Instance()
        ->ShowFamilyInvitePopUp(Field(data, "fromUserSeqNo"), Field(data, "nickname"), Field(data, "familySeqNo"))
        .Forget();
  });
  SetPushAction(std::string(FCMCode::FamilyInvite_Y), [](const MessageData& data, Clock::time_point) {
    MemberManager::Instance()->ShowFamilyInviteY(Field(data, "nickname"));
  });
  SetPushAction(std::string(FCMCode::FamilyInvite_N), [](const MessageData& data, Clock::time_point) {
    MemberManager::Instance()->ShowFamilyInviteN(Field(data, "nickname"));
  });
  SetPushAction(std::string(FCMCode::FriendInvite), [](const MessageData& data, Clock::time_point) {
    MemberManager::Instance()->CheckInviteFriend(Field(data, "fromUserSeqNo"), Field(data, "nickname")).Forget();
  });
  SetPushAction(std::string(FCMCode::FriendInvite_Y), [](const MessageData& data, Clock::time_point) {
    MemberManager::Instance()->ShowFriendInviteY(Field(data, "nickname"));
  });
  SetPushAction(std::string(FCMCode::FriendInvite_N), [](const MessageData& data, Clock::time_point) {
    MemberManager::Instance()->ShowFriendInviteN(Field(data, "nickname"));
  });
  // The invitation's freshness runs from when it was sent, not from when it is handled.
  SetPushAction(std::string(FCMCode::SpaceInvite), [](const MessageData& data, Clock::time_point sentAt) {
    MemberManager::Instance()->ShowSpaceInvitePopUp(sentAt, data);
    Network::NetworkManager::Instance()->GetInviteFriendIntoSpace();
  });
  SetPushAction(std::string(FCMCode::SpaceInvite_N), [](const MessageData& data, Clock::time_point) {
    MemberManager::Instance()->ShowSpaceInviteN(Field(data, "nickname"));
  });
  // The dispatcher has already dropped a memo the user sent.
  SetPushAction(std::string(FCMCode::ReceiveSpaceMemo), [](const MessageData& data, Clock::time_point) {
    SpaceMemoManager::Instance()->UpdateMemoList();
    SpaceMemoManager::Instance()->ShowNewMemoPopup(Field(data, "nickname"));
  });
  SetPushAction(std::string(FCMCode::ReceiveWorkMemo), [](const MessageData& data, Clock::time_point) {
    WorkMemoManager::Instance()->UpdateReceiveMemoList({});
    WorkMemoManager::ShowNewMemoPopup(Field(data, "nickname"));
  });
  SetPushAction(std::string(FCMCode::VisitMiboTown), [](const MessageData& data, Clock::time_point) {
    MemberManager::ShowUserVisitTown(Field(data, "nickname"));
  });
  for (const auto& [code, action] : FeaturePushActions()) SetPushAction(code, action);
  SetBeFriendAction([](const std::string& userSeqNo, const std::string& nickname) {
    MemberManager::Instance()->BeFriendConfirmedLink(userSeqNo, nickname).Forget();
  });
}

}  // namespace Plimora
