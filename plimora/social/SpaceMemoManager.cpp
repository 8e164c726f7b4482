/*
 * Keeps the received and sent post-its in two lists that are replaced as a whole by each backend
 * reply. Changes such as a read report or a deletion are not applied locally: the request goes
 * out, and its callback asks for the lists again, so the stored flags change only when a reply
 * arrives. Replies come in through OnGetReceivedMemos and OnGetSendMemoList, which fill the lists
 * and raise OnMemoListUpdated. Sending reports its outcome through the events that InitEvent
 * registers.
 */
#include "plimora/social/SpaceMemoManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/TextFormat.h"

namespace Plimora {
namespace {

using Entries = std::vector<Network::MemoListinfo>;

// Linear search by seq no, null when absent. The pointer goes into the vector, so it must not be
// kept across a change to that list.
const Network::MemoListinfo* Find(const Entries& list, const std::string& memoSeqNo) {
  auto found = std::find_if(list.begin(), list.end(), [&](const auto& memo) { return memo.memoSeqNo == memoSeqNo; });
  return found == list.end() ? nullptr : &*found;
}

// The first entry with a seq no wins; a later duplicate is dropped, not merged, even if its read
// flag differs.
bool AddUnique(Entries& list, const Network::MemoListinfo& entry) {
  if (Find(list, entry.memoSeqNo)) return false;
  list.push_back(entry);
  return true;
}

}  // namespace

// Packs the receivers into one JSON array of strings, such as ["12","15"], so a single request
// serves them all. A member without a seq no contributes an empty string. The task is not awaited,
// so the caller learns the outcome only through the send events.
void SpaceMemoManager::SendMemo(const std::vector<MemberData>& targetUser, const MemoData& data) {
  std::vector<std::string> seqNos;
  for (const MemberData& member : targetUser) seqNos.push_back(member.userSeqNo.value_or(""));
  SendMemoAsync(Engine::Json::ToJson(seqNos), data.info.memoTextContent).Forget();
}

// Takes its strings by value because the coroutine outlives SendMemo, whose locals are gone once
// it suspends.
Engine::Task<> SpaceMemoManager::SendMemoAsync(std::string userSeqNos, std::string text) {
  const bool sent =
      co_await Network::MiboNetworkManager::Instance().CreateMemoV2(std::move(userSeqNos), std::move(text));
  if (sent) {
    OnSendTextEvent.Invoke();
  } else {
    OnFailTextMemo();
  }
}

// Adds to the listeners already present. Calling it twice without ClearEvent in between makes both
// sets run.
void SpaceMemoManager::InitEvent(Action sendTextAction, Action sendGlimmetAction, Action failedSendTextAction,
                                 Action failedSendGlimmetAction) {
  OnSendTextEvent.Add(std::move(sendTextAction));
  OnSendGlimmetEvent.Add(std::move(sendGlimmetAction));
  OnFailSendTextMemoEvent.Add(std::move(failedSendTextAction));
  OnFailSendGlimmetMemoEvent.Add(std::move(failedSendGlimmetAction));
}

// OnMemoListUpdated is left alone: its listeners are not registered through InitEvent.
void SpaceMemoManager::ClearEvent() {
  OnSendTextEvent.Clear();
  OnSendGlimmetEvent.Clear();
  OnFailSendTextMemoEvent.Clear();
  OnFailSendGlimmetMemoEvent.Clear();
}

// Returns true when a request was sent, not when it was confirmed. The stored flag stays "N" until
// the list is fetched again, so a second call before then sends another report.
bool SpaceMemoManager::MarkRead(const std::string& memoSeqNo, const std::string& memoReceiveUserSeqNo,
                                const std::string& memoSendUserSeqNo, std::function<void()> onConfirmed) {
  // Only the receiver reads a post-it: a sender opening his own unread one leaves it unread.
  const Network::MemoListinfo* received = Find(_receivedMemoList, memoSeqNo);
  if (!received || received->memoReadYN != "N") return false;
  Network::NetworkManager::Instance()->UpdateMemoReadYN(memoSeqNo, memoReceiveUserSeqNo, memoSendUserSeqNo, true,
                                                        std::move(onConfirmed));
  return true;
}

void SpaceMemoManager::OnMemoRead(const std::string& memoSeqNo, const std::string& memoReceiveUserSeqNo,
                                  const std::string& memoSendUserSeqNo) {
  MarkRead(memoSeqNo, memoReceiveUserSeqNo, memoSendUserSeqNo, [] { SpaceMemoManager::Instance()->UpdateMemoList(); });
}

void SpaceMemoManager::OnMemoClicked(const std::string& memoSeqNo, const std::string& memoReceiveUserSeqNo,
                                     const std::string& memoSendUserSeqNo, std::function<void()> OnClick) {
  // The click action is handed on to the list request, so it runs after the report is confirmed
  // and the new received list has come.
  MarkRead(memoSeqNo, memoReceiveUserSeqNo, memoSendUserSeqNo, [OnClick = std::move(OnClick)] {
    SpaceMemoManager::Instance()->UpdateReceiveMemoList(OnClick);
  });
}

void SpaceMemoManager::UpdateMemoList() {
  Network::NetworkManager* client = Network::NetworkManager::Instance();
  client->GetReceiveMemoList({});
  client->GetSendMemoList();
}

void SpaceMemoManager::UpdateReceiveMemoList(const std::function<void()>& onSucess) {
  Network::NetworkManager::Instance()->GetReceiveMemoList(onSucess);
}

void SpaceMemoManager::OnGetReceivedMemos(const Network::GetReceiveMemoListResult& receiveMemoList,
                                          const std::function<void()>& action) {
  _receivedMemoList.clear();
  bool added = false;
  // The add stands left of || on purpose. With the operands swapped, short-circuiting would skip
  // every entry after the first one added.
  for (const Network::MemoListinfo& memo : receiveMemoList.receiveMemo) added = AddReceivedMemo(memo) || added;
  // An empty reply still tells the listeners that the list is now empty.
  if (receiveMemoList.receiveMemo.empty() || added) OnMemoListUpdated.Invoke();
  // Runs last, so the action sees the new list and comes after the listeners have been told.
  if (action) action();
}

void SpaceMemoManager::OnGetSendMemoList(const Network::GetSendMemoListResult& sendMemoList) {
  _sentMemoList.clear();
  bool added = false;
  for (const Network::MemoListinfo& memo : sendMemoList.sendMemo) added = AddSentMemo(memo) || added;
  // The list was just cleared, so a non-empty reply adds at least its first entry. Listeners are
  // therefore told once per reply, however many entries it has.
  if (sendMemoList.sendMemo.empty() || added) OnMemoListUpdated.Invoke();
}

bool SpaceMemoManager::AddReceivedMemo(const Network::MemoListinfo& memoListinfo) {
  return AddUnique(_receivedMemoList, memoListinfo);
}

bool SpaceMemoManager::AddSentMemo(const Network::MemoListinfo& memoListinfo) {
  return AddUnique(_sentMemoList, memoListinfo);
}

bool SpaceMemoManager::IsSentMemo(const std::string& memoSeqNo) const { return Find(_sentMemoList, memoSeqNo); }

bool SpaceMemoManager::IsReceivedMemo(const std::string& memoSeqNo) const {
  return Find(_receivedMemoList, memoSeqNo);
}

// The received list is asked first, so its flag wins if both lists hold the seq no.
std::string SpaceMemoManager::GetMemoReadYN(const std::string& memoSeqNo) const {
  if (const Network::MemoListinfo* received = Find(_receivedMemoList, memoSeqNo)) return received->memoReadYN;
  if (const Network::MemoListinfo* sent = Find(_sentMemoList, memoSeqNo)) return sent->memoReadYN;
  return {};
}

bool SpaceMemoManager::IsMemoRead(const std::string& memoSeqNo) const {
  const Network::MemoListinfo* received = Find(_receivedMemoList, memoSeqNo);
  // Only "Y" counts as read here, while HasUnReadMemo counts only "N". An entry with some other
  // flag is neither.
  return !received || received->memoReadYN == "Y";
}

bool SpaceMemoManager::HasUnReadMemo() const {
  return std::any_of(_receivedMemoList.begin(), _receivedMemoList.end(),
                     [](const Network::MemoListinfo& memo) { return memo.memoReadYN == "N"; });
}

void SpaceMemoManager::RemoveMemo(const Network::GetMemoInfomationResult& info, std::function<void()> onFailed) {
  Network::NetworkManager::Instance()->DeleteMemo(
      info.memo.memoSeqNo, info.memo.memoReceiveUserSeqNo, info.memo.memoSendUserSeqNo,
      [] { SpaceMemoManager::Instance()->UpdateMemoList(); },
      [seqNo = info.memo.memoSeqNo, onFailed = std::move(onFailed)] {
        // The post-it stays: the lists are asked again so that it shows as the server keeps it.
        Engine::Debug::LogError("[SpaceMemoManager] the post-it " + seqNo + " was not deleted");
        SpaceMemoManager::Instance()->UpdateMemoList();
        if (onFailed) onFailed();
      });
}

void SpaceMemoManager::OnFailTextMemo() {
  // The refresh is only requested here; listeners of the failure event must not count on the new
  // lists being stored yet.
  UpdateMemoList();
  OnFailSendTextMemoEvent.Invoke();
}

void SpaceMemoManager::OnFailGlimmetMemo() {
  UpdateMemoList();
  OnFailSendGlimmetMemoEvent.Invoke();
}

void SpaceMemoManager::ShowNewMemoPopup(const std::string& nickName) {
  // For the nickname "엄마" the popup reads "엄마님으로부터", then on a second line "포스트잇이 도착했어요."
  CloudServicesManager::ShowCommonPopup(TextFormat::Format(kNewMemoText, {nickName}));
}

}  // namespace Plimora
