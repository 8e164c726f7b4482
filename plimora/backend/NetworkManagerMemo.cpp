// The letter, post-it and work-memo endpoints of the callback client, plain and with a custom emoji.
#include "engine/json/Json.h"
#include "engine/json/JsonEmptyTexts.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/NetworkManagerAdapters.h"
#include "plimora/backend/PlimoraDataBaseExtension.h"

namespace Plimora::Network {
namespace {

using Adapters = NetworkManagerAdapters;

// The emoji record as the receivers download it again (GlimmetFile): compact JSON in UTF-8, absent
// texts and records as null.
void AttachGlimmet(Engine::WebForm& form, const GlimmetData& data) {
  // GlimmetData goes through ToJsonWithNullTexts and not a plain dump because an empty text has to
  // leave as null. The string is then copied byte for byte into the upload, so whatever is written
  // here is what receivers parse later.
  const std::string json = Engine::ToJsonWithNullTexts(data);
  // The dev-backend test checks this part name, file name and content type literally. The three
  // endpoints that carry an emoji share this one call, so a change here reaches letters, post-its
  // and work memos alike.
  form.AddBinaryData("glimmetFile", Engine::Bytes(json.begin(), json.end()), "glimmet.glimmet",
                     "application/octet-stream");
}

}  // namespace

// The parameter is called memoSeqNo but is posted as messageSeqNo, so it has to be the number of a
// letter, not of a post-it. onFailure is a plain Action: the caller hears that the request failed,
// not why. useNetworkLoading is switched off here, while GetMemoInfomation and
// GetWorkMemoInfomation leave it at its default.
void NetworkManager::GetMessageInfomation(const std::string& memoSeqNo,
                                          OnTypedSuccess<GetMessageInfomationResult> onSuccess, Action onFailure) {
  Adapters::PostTyped(*this, "Communication/GetMessageInfomation", GetQuery({"messageSeqNo", memoSeqNo}),
                      std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailure)),
                      /*useNetworkLoading=*/false);
}

// The flag travels as text made by BoolToString, since the form fields are strings. The failure
// callback is empty, so a caller that must know the update arrived can rely on onSuccess alone.
void NetworkManager::UpdateMessageReadYN(const std::string& messageSeqNo, const std::string& messageReceiveUserSeqNo,
                                         const std::string& messageSendUserSeqNo, bool messageReadYN,
                                         Action onSuccess) {
  Post("Communication/UpdateMessageReadYN",
       GetQuery({"messageSeqNo", messageSeqNo, "messageReceiveUserSeqNo", messageReceiveUserSeqNo,
                 "messageSendUserSeqNo", messageSendUserSeqNo, "messageReadYN",
                 PlimoraDataBaseExtension::BoolToString(messageReadYN)}),
       Adapters::SuccessNotifier(std::move(onSuccess)), {});
}

// Unlike the letter and work-memo versions, this one takes an OnFailure and passes it on
// unwrapped, so the caller receives the failure text itself.
void NetworkManager::GetMemoInfomation(const std::string& memoSeqNo, OnTypedSuccess<GetMemoInfomationResult> onSuccess,
                                       OnFailure onFailure) {
  Adapters::PostTyped(*this, "Communication/GetMemoInfomation", GetQuery({"memoSeqNo", memoSeqNo}),
                      std::move(onSuccess), std::move(onFailure));
}

// The position comes as three texts and is posted unchanged: "1.5", "0", "-2" become
// memoLocationX=1.5, memoLocationY=0 and memoLocationZ=-2. Nothing is parsed or range-checked
// here, so the caller decides the number format.
void NetworkManager::CreateTextMemo(const std::string& userSeqNo, const std::string& textContent,
                                    const std::string& xPos, const std::string& yPos, const std::string& zPos,
                                    Action onSuccess, Action onFailure) {
  // The flat list alternates field name and value. A name without its value would shift all the
  // pairs behind it, and the compiler would not notice because they are all strings.
  Post("Communication/CreateMemo",
       GetQuery({"userSeqNo", userSeqNo, "memoTextContent", textContent, "memoLocationX", xPos, "memoLocationY", yPos,
                 "memoLocationZ", zPos}),
       Adapters::SuccessNotifier(std::move(onSuccess)), Adapters::FailureNotifier(std::move(onFailure)));
}

// Receiver and sender both go along with the memo's number, and they are adjacent strings, so
// swapping them compiles. As with letters, a failure is not reported to the caller.
void NetworkManager::UpdateMemoReadYN(const std::string& memoSeqNo, const std::string& memoReceiveUserSeqNo,
                                      const std::string& memoSendUserSeqNo, bool memoReadYN, Action onSuccess) {
  Post("Communication/UpdateMemoReadYN",
       GetQuery({"memoSeqNo", memoSeqNo, "memoReceiveUserSeqNo", memoReceiveUserSeqNo, "memoSendUserSeqNo",
                 memoSendUserSeqNo, "memoReadYN", PlimoraDataBaseExtension::BoolToString(memoReadYN)}),
       Adapters::SuccessNotifier(std::move(onSuccess)), {});
}

// This only posts the deletion; it does not touch the lists held by SpaceMemoManager. To see the
// memo disappear, request the received and sent lists again after onSuccess, as the dev-backend
// test does.
void NetworkManager::DeleteMemo(const std::string& memoSeqNo, const std::string& memoReceiveUserSeqNo,
                                const std::string& memoSendUserSeqNo, Action onSuccess, Action onFail) {
  Post("Communication/DeleteMemo",
       GetQuery({"memoSeqNo", memoSeqNo, "memoReceiveUserSeqNo", memoReceiveUserSeqNo, "memoSendUserSeqNo",
                 memoSendUserSeqNo}),
       Adapters::SuccessNotifier(std::move(onSuccess)), Adapters::FailureNotifier(std::move(onFail)));
}

// A work memo has no position, so the text and the user number are the whole form.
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

// The receiver is filled in from _userSeqNo, so the request always names the signed-in user as the
// receiver and the caller supplies only the sender. DeleteMemo, in contrast, takes both numbers
// from its caller.
void NetworkManager::DeleteWorkMemo(const std::string& workMemoSeqNo, const std::string& workMemoSendUserSeqNo,
                                    Action onSuccess, Action OnFailure) {
  Post("Communication/DeleteWorkMemo",
       GetQuery({"workMemoSeqNo", workMemoSeqNo, "workMemoReceiveUserSeqNo", _userSeqNo, "workMemoSendUserSeqNo",
                 workMemoSendUserSeqNo}),
       Adapters::SuccessNotifier(std::move(onSuccess)), Adapters::FailureNotifier(std::move(OnFailure)));
}

// Posts the same fields as CreateTextMemo plus the emoji file, to an endpoint of its own. The form
// is a local variable because the file has to be added between building the fields and posting
// them.
void NetworkManager::CreateGlimmetMemo(const std::string& userSeqNo, const std::string& textContent,
                                       const std::string& xPos, const std::string& yPos, const std::string& zPos,
                                       const GlimmetData& data, Action onSuccess, Action onFailure) {
  Engine::WebForm form = GetQuery({"userSeqNo", userSeqNo, "memoTextContent", textContent, "memoLocationX", xPos,
                                   "memoLocationY", yPos, "memoLocationZ", zPos});
  // Must come before the Post below, which moves the form away; a file added afterwards would not
  // be part of the request.
  AttachGlimmet(form, data);
  Post("Communication/CreateMemoGlimmet", std::move(form), Adapters::SuccessNotifier(std::move(onSuccess)),
       Adapters::FailureNotifier(std::move(onFailure)));
}

void NetworkManager::CreateMessageGlimmet(const std::string& userSeqNo, const std::string& textContent,
                                          const GlimmetData& data, Action onSuccess, Action onFailure) {
  Engine::WebForm form = GetQuery({"userSeqNo", userSeqNo, "messageTextContent", textContent});
  AttachGlimmet(form, data);
  Post("Communication/CreateMessageGlimmet", std::move(form), Adapters::SuccessNotifier(std::move(onSuccess)),
       Adapters::FailureNotifier(std::move(onFailure)));
}

// The emoji file is attached even when data is default-constructed: the dev-backend test passes
// GlimmetData{} and still finds exactly one file in the upload. Callers without an emoji use
// CreateWorkMemo instead.
void NetworkManager::CreateWorkMemoGlimmet(const std::string& userSeqNo, const std::string& workMemoTextContent,
                                           const GlimmetData& data, Action onSuccess, Action onFailure) {
  Engine::WebForm form = GetQuery({"userSeqNo", userSeqNo, "workMemoTextContent", workMemoTextContent});
  AttachGlimmet(form, data);
  Post("Communication/CreateWorkMemoGlimmet", std::move(form), Adapters::SuccessNotifier(std::move(onSuccess)),
       Adapters::FailureNotifier(std::move(onFailure)));
}

// Posts to the CreateGlimmetContents path for the signed-in user. onSuccess is handed on as it is,
// so the caller gets the JSON value and reads it itself. The plain true is isOnlyResultValue; it
// has to be written out because C++ cannot skip an argument to reach useNetworkLoading behind it.
void NetworkManager::GetGlimmetContents(const std::string& contents, OnSuccess onSuccess, Action onFailure) {
  Post("Communication/CreateGlimmetContents", GetQuery({"userSeqNo", _userSeqNo, "glimmetContents", contents}),
       std::move(onSuccess), Adapters::FailureNotifier(std::move(onFailure)), true, /*useNetworkLoading=*/false);
}

void NetworkManager::GetReceiveWorkMemoListByPage(const std::string& pageNo, const std::string& itemCountPage) {
  Post("Communication/GetReceiveWorkMemoListByPage",
       GetQuery({"userSeqNo", _userSeqNo, "pageNo", pageNo, "itemCountPage", itemCountPage}), {}, {});
}

void NetworkManager::GetSendWorkMemoListByPage(const std::string& pageNo, const std::string& itemCountPage) {
  Post("Communication/GetSendWorkMemoListByPage",
       GetQuery({"userSeqNo", _userSeqNo, "pageNo", pageNo, "itemCountPage", itemCountPage}), {}, {});
}

// Both callbacks are empty, so the caller hears nothing back. The new state shows once the list is
// loaded again: in the dev-backend test, true reads back as "Y" in workMemoReadYn.
void NetworkManager::UpdateWorkMemoReadYN(const std::string& workMemoSeqNo, const std::string& workMemoReceiveUserSeqNo,
                                          const std::string& workMemoSendUserSeqNo, bool workMemoReadYN) {
  Post("Communication/UpdateWorkMemoReadYN",
       GetQuery({"workMemoSeqNo", workMemoSeqNo, "workMemoReceiveUserSeqNo", workMemoReceiveUserSeqNo,
                 "workMemoSendUserSeqNo", workMemoSendUserSeqNo, "workMemoReadYN",
                 PlimoraDataBaseExtension::BoolToString(workMemoReadYN)}),
       {}, {});
}

}  // namespace Plimora::Network
