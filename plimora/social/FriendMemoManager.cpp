#include "plimora/social/FriendMemoManager.h"

#include <algorithm>

#include "plimora/backend/NetworkManager.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/TextFormat.h"

namespace Plimora {

void FriendMemoManager::Register() {
  Network::NetworkManager::SetLetterListReceivers(
      {[](const Network::GetReceiveMessageListResult& result) { Instance()->OnGetReceivedMemos(result); },
       [](const Network::GetSendMessageListResult& result) { Instance()->OnGetSendMemoList(result); }});
}

void FriendMemoManager::UpdateMessageList() {
  Network::NetworkManager* client = Network::NetworkManager::Instance();
  client->GetReceiveMessageList();
  client->GetSendMessageList();
}

void FriendMemoManager::OnGetReceivedMemos(const Network::GetReceiveMessageListResult& result) {
  _receivedMessageList.clear();
  _isExistNewMessage = false;
  for (const Network::Messageinfo& letter : result.receiveMessage) {
    const bool held = std::any_of(_receivedMessageList.begin(), _receivedMessageList.end(),
                                  [&](const auto& kept) { return kept.messageSeqNo == letter.messageSeqNo; });
    if (held) continue;
    _receivedMessageList.push_back(letter);
    if (letter.messageReadYN == "N") _isExistNewMessage = true;
  }
  OnMemoListUpdated.Invoke();
}

void FriendMemoManager::OnGetSendMemoList(const Network::GetSendMessageListResult& result) {
  _sendMessageList = result.sendMessage;
  OnMemoListUpdated.Invoke();
}

void FriendMemoManager::ShowNewMemoPopup(const std::string& nickName) {
  CloudServicesManager::ShowCommonPopup(TextFormat::Format(kNewMessageText, {nickName}));
}

}  // namespace Plimora
