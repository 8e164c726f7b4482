// The list requests of letters, post-its and work memos (received and sent), whose replies go to
// their stores.
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/NetworkManagerAdapters.h"
#include "plimora/campus/WorkMemoManager.h"
#include "plimora/social/SpaceMemoManager.h"

namespace Plimora::Network {
namespace {

// A function-local static, built on first use, so it exists whatever the order in which other
// files initialise. It is shared by every client and starts with both receivers empty.
NetworkManager::LetterListReceivers& LetterStore() {
  static NetworkManager::LetterListReceivers receivers;
  return receivers;
}

}  // namespace

// Replaces both receivers at once; setting just one of them clears the other. Passing {}
// disconnects the letter store, which the tests do on teardown.
void NetworkManager::SetLetterListReceivers(LetterListReceivers receivers) { LetterStore() = std::move(receivers); }

void NetworkManager::GetReceiveMessageList() {
  NetworkManagerAdapters::PostTyped<GetReceiveMessageListResult>(
      *this, "Communication/GetReceiveMessageList", GetQuery({"userSeqNo", _userSeqNo}),
      [](const GetReceiveMessageListResult& result) {
        // The receiver is looked up when the reply arrives, not when the request is sent, so one
        // set or cleared in between counts. With none set, the reply is dropped.
        if (LetterStore().received) LetterStore().received(result);
      },
      {});
}

void NetworkManager::GetSendMessageList() {
  NetworkManagerAdapters::PostTyped<GetSendMessageListResult>(
      *this, "Communication/GetSendMessageList", GetQuery({"userSeqNo", _userSeqNo}),
      [](const GetSendMessageListResult& result) {
        if (LetterStore().sent) LetterStore().sent(result);
      },
      {});
}

// onSuccess is not run here but handed to the store with the result, so that it runs after the
// list is replaced and the update event has fired. On a refused or unreadable reply the store is
// not called, and neither is onSuccess.
void NetworkManager::GetReceiveMemoList(Action onSuccess) {
  NetworkManagerAdapters::PostTyped<GetReceiveMemoListResult>(
      *this, "Communication/GetReceiveMemoList", GetQuery({"userSeqNo", _userSeqNo}),
      [onSuccess = std::move(onSuccess)](const GetReceiveMemoListResult& result) {
        SpaceMemoManager::Instance()->OnGetReceivedMemos(result, onSuccess);
      },
      {});
}

void NetworkManager::GetSendMemoList() {
  NetworkManagerAdapters::PostTyped<GetSendMemoListResult>(
      *this, "Communication/GetSendMemoList", GetQuery({"userSeqNo", _userSeqNo}),
      [](const GetSendMemoListResult& result) { SpaceMemoManager::Instance()->OnGetSendMemoList(result); }, {});
}

// Follows the same path as GetReceiveMemoList, with WorkMemoManager as the store that runs
// OnSuccess.
void NetworkManager::GetReceiveWorkMemoList(Action OnSuccess) {
  NetworkManagerAdapters::PostTyped<ReceiveWorkMemoList>(
      *this, "Communication/GetReceiveWorkMemoList", GetQuery({"userSeqNo", _userSeqNo}),
      [OnSuccess = std::move(OnSuccess)](const ReceiveWorkMemoList& result) {
        WorkMemoManager::Instance()->OnGetReceivedMemos(result, OnSuccess);
      },
      {});
}

void NetworkManager::GetSendWorkMemoList() {
  NetworkManagerAdapters::PostTyped<SendWorkMemoList>(
      *this, "Communication/GetSendWorkMemoList", GetQuery({"userSeqNo", _userSeqNo}),
      [](const SendWorkMemoList& result) { WorkMemoManager::Instance()->OnGetSendMemoList(result); }, {});
}

}  // namespace Plimora::Network
