// The letter, post-it and work-memo endpoints of the callback client.
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/NetworkManagerAdapters.h"
#include "plimora/backend/PlimoraDataBaseExtension.h"

namespace Plimora::Network {
namespace {

using Adapters = NetworkManagerAdapters;

}  // namespace

void NetworkManager::GetMessageInfomation(const std::string& memoSeqNo,
                                          OnTypedSuccess<GetMessageInfomationResult> onSuccess, Action onFailure) {
  Adapters::PostTyped(*this, "Communication/GetMessageInfomation", GetQuery({"messageSeqNo", memoSeqNo}),
                      std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailure)),
                      /*useNetworkLoading=*/false);
}

void NetworkManager::UpdateMessageReadYN(const std::string& messageSeqNo, const std::string& messageReceiveUserSeqNo,
                                         const std::string& messageSendUserSeqNo, bool messageReadYN,
                                         Action onSuccess) {
  Post("Communication/UpdateMessageReadYN",
       GetQuery({"messageSeqNo", messageSeqNo, "messageReceiveUserSeqNo", messageReceiveUserSeqNo,
                 "messageSendUserSeqNo", messageSendUserSeqNo, "messageReadYN",
                 PlimoraDataBaseExtension::BoolToString(messageReadYN)}),
       Adapters::SuccessNotifier(std::move(onSuccess)), {});
}

void NetworkManager::GetMemoInfomation(const std::string& memoSeqNo, OnTypedSuccess<GetMemoInfomationResult> onSuccess,
                                       OnFailure onFailure) {
  Adapters::PostTyped(*this, "Communication/GetMemoInfomation", GetQuery({"memoSeqNo", memoSeqNo}),
                      std::move(onSuccess), std::move(onFailure));
}

void NetworkManager::CreateTextMemo(const std::string& userSeqNo, const std::string& textContent,
                                    const std::string& xPos, const std::string& yPos, const std::string& zPos,
                                    Action onSuccess, Action onFailure) {
  Post("Communication/CreateMemo",
       GetQuery({"userSeqNo", userSeqNo, "memoTextContent", textContent, "memoLocationX", xPos, "memoLocationY", yPos,
                 "memoLocationZ", zPos}),
       Adapters::SuccessNotifier(std::move(onSuccess)), Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::UpdateMemoReadYN(const std::string& memoSeqNo, const std::string& memoReceiveUserSeqNo,
                                      const std::string& memoSendUserSeqNo, bool memoReadYN, Action onSuccess) {
  Post("Communication/UpdateMemoReadYN",
       GetQuery({"memoSeqNo", memoSeqNo, "memoReceiveUserSeqNo", memoReceiveUserSeqNo, "memoSendUserSeqNo",
                 memoSendUserSeqNo, "memoReadYN", PlimoraDataBaseExtension::BoolToString(memoReadYN)}),
       Adapters::SuccessNotifier(std::move(onSuccess)), {});
}

void NetworkManager::DeleteMemo(const std::string& memoSeqNo, const std::string& memoReceiveUserSeqNo,
                                const std::string& memoSendUserSeqNo, Action onSuccess, Action onFail) {
  Post("Communication/DeleteMemo",
       GetQuery({"memoSeqNo", memoSeqNo, "memoReceiveUserSeqNo", memoReceiveUserSeqNo, "memoSendUserSeqNo",
                 memoSendUserSeqNo}),
       Adapters::SuccessNotifier(std::move(onSuccess)), Adapters::FailureNotifier(std::move(onFail)));
}

void NetworkManager::CreateWorkMemo(const std::string& userSeqNo, const std::string& workMemoTextContent,
                                    Action onSuccess, Action onFailure) {
  Post("Communication/CreateWorkMemo", GetQuery({"userSeqNo", userSeqNo, "workMemoTextContent", workMemoTextContent}),
       Adapters::SuccessNotifier(std::move(onSuccess)), Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::GetWorkMemoInfomation(const std::string& workMemoSeqNo,
                                           OnTypedSuccess<GetWorkMemoInfomationResult> onSuccess, Action onFailed) {
  Adapters::PostTyped(*this, "Communication/GetWorkMemoInfomation", GetQuery({"workMemoSeqNo", workMemoSeqNo}),
                      std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailed)));
}

void NetworkManager::DeleteWorkMemo(const std::string& workMemoSeqNo, const std::string& workMemoSendUserSeqNo,
                                    Action onSuccess, Action OnFailure) {
  Post("Communication/DeleteWorkMemo",
       GetQuery({"workMemoSeqNo", workMemoSeqNo, "workMemoReceiveUserSeqNo", _userSeqNo, "workMemoSendUserSeqNo",
                 workMemoSendUserSeqNo}),
       Adapters::SuccessNotifier(std::move(onSuccess)), Adapters::FailureNotifier(std::move(OnFailure)));
}

}  // namespace Plimora::Network
