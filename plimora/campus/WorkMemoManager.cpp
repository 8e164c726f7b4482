/*
 * Keeps the received and sent memo lists and answers questions about them by sequence number. The
 * update methods only send requests; replies come in through the two OnGet methods, which replace
 * a list and tell the listeners. SendMemo sends one request per receiver and gathers the answers
 * into a single event. Read marks go to the server and leave the local lists alone until they are
 * next loaded.
 */
#include "plimora/campus/WorkMemoManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/TextFormat.h"
#include "plimora/social/MemoData.h"
#include "plimora/social/MemberData.h"

namespace Plimora {
namespace {

// Searches from the front and returns null when nothing matches. The pointer leads into the list
// itself, so it must not be kept across a reply that refills that list.
const Network::WorkMemoInfo* Find(const std::vector<Network::WorkMemoInfo>& list, const std::string& seqNo) {
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& memo) { return memo.workMemoSeqNo == seqNo; });
  return it == list.end() ? nullptr : &*it;
}

}  // namespace

void WorkMemoManager::UpdateReceiveMemoList(std::function<void()> onSucess) {
  Network::NetworkManager::Instance()->GetReceiveWorkMemoList(std::move(onSucess));
}

void WorkMemoManager::UpdateSendMemoList() { Network::NetworkManager::Instance()->GetSendWorkMemoList(); }

void WorkMemoManager::ShowNewMemoPopup(const std::string& nickName) {
  CloudServicesManager::ShowCommonPopup(TextFormat::Format("{0}님으로부터\n업무 포스트잇이 도착했어요.", {nickName}));
}

void WorkMemoManager::OnGetReceivedMemos(const Network::ReceiveWorkMemoList& receiveMemoList,
                                         const std::function<void()>& changedEvnet) {
  _receivedMemoList.clear();
  for (const Network::WorkMemoInfo& memo : receiveMemoList.receiveMemo)
    if (!Find(_receivedMemoList, memo.workMemoSeqNo)) _receivedMemoList.push_back(memo);
  // Every reply replaces the list, an empty one included.
  OnWorkMemoListUpdated.Invoke();
  if (changedEvnet) changedEvnet();
}

void WorkMemoManager::OnGetSendMemoList(const Network::SendWorkMemoList& sendMemoList) {
  // Two entries count as the same when sequence number and read flag agree; other fields are not
  // compared, so a read mark set by the receiver is what makes a known memo differ.
  const auto same = [](const Network::WorkMemoInfo& a, const Network::WorkMemoInfo& b) {
    return a.workMemoSeqNo == b.workMemoSeqNo && a.workMemoReadYn == b.workMemoReadYn;
  };
  // Compared before the list is cleared, since the old entries are gone afterwards. Passing both
  // ends also makes lists of different length unequal.
  const bool changed = !std::equal(_sentMemoList.begin(), _sentMemoList.end(), sendMemoList.sendMemo.begin(),
                                   sendMemoList.sendMemo.end(), same);
  _sentMemoList.clear();
  for (const Network::WorkMemoInfo& memo : sendMemoList.sendMemo)
    if (!Find(_sentMemoList, memo.workMemoSeqNo)) _sentMemoList.push_back(memo);
  if (changed || _sentMemoList.empty()) OnWorkMemoListUpdated.Invoke();
}

void WorkMemoManager::SendMemo(const std::vector<MemberData>& targetUser, const MemoData& data) {
  Engine::Ref<WorkMemoManager> self(this);
  // Some memos may have gone out although another failed, so the sent list is requested again
  // before the failure is announced.
  const auto fail = [self] {
    if (!self) return;
    self->AllMemoSend();
    self->OnFailSendTextMemoEvent.Invoke();
  };
  // With no receiver the loop below would send nothing, no answer would ever arrive and neither
  // event would be raised, so the failure is reported here.
  if (targetUser.empty()) {
    fail();
    return;
  }
  // Shared by the answers: the last one to arrive reports.
  struct Sends {
    std::size_t outstanding = 0;
    bool failed = false;
  };
  auto sends = std::make_shared<Sends>();
  // The full count is set before the first send, so an answer that arrives while the loop is still
  // running cannot bring it to zero early.
  sends->outstanding = targetUser.size();
  // Runs once per answer. With three receivers and the second failing, the count goes 2, 1, 0 and
  // the failed mark stays set, so the last answer raises one failure event. If the store is gone
  // by then, nothing is raised.
  const auto answered = [self, sends, fail](bool ok) {
    sends->failed = sends->failed || !ok;
    if (--sends->outstanding > 0 || !self) return;
    if (sends->failed)
      fail();
    else
      self->OnSendTextEvent.Invoke();
  };
  for (const MemberData& receiver : targetUser)
    Network::NetworkManager::Instance()->CreateWorkMemo(
        receiver.userSeqNo.value_or(""), data.info.memoTextContent, [answered] { answered(true); },
        [answered] { answered(false); });
}

// Actions are added to those already registered, so whoever registers should call ClearEvent when
// done, or its actions go on being run for later sends.
void WorkMemoManager::InitEvent(Action sendTextAction, Action sendGlimmetAction, Action failedSendTextAction,
                                Action failedSendGlimmetAction) {
  OnSendTextEvent.Add(std::move(sendTextAction));
  OnSendGlimmetEvent.Add(std::move(sendGlimmetAction));
  OnFailSendTextMemoEvent.Add(std::move(failedSendTextAction));
  OnFailSendGlimmetMemoEvent.Add(std::move(failedSendGlimmetAction));
}

// Drops the handlers of every user of the four send events at once; OnWorkMemoListUpdated keeps
// its listeners.
void WorkMemoManager::ClearEvent() {
  OnSendTextEvent.Clear();
  OnSendGlimmetEvent.Clear();
  OnFailSendTextMemoEvent.Clear();
  OnFailSendGlimmetMemoEvent.Clear();
}

void WorkMemoManager::OnMemoRead(const std::string& memoSeqNo, const std::string& memoReceiveUserSeqNo,
                                 const std::string& memoSendUserSeqNo) {
  // A sent memo is the receiver's to mark.
  const Network::WorkMemoInfo* received = Find(_receivedMemoList, memoSeqNo);
  // Only the exact flag N leads to a request, so a memo loaded as read costs no traffic.
  if (!received || received->workMemoReadYn != "N") return;
  Network::NetworkManager::Instance()->UpdateWorkMemoReadYN(memoSeqNo, memoReceiveUserSeqNo, memoSendUserSeqNo, true);
}

std::string WorkMemoManager::GetMemoReadYN(const std::string& memoSeqNo) const {
  // The received list is asked first, so a memo held in both lists answers with its received
  // entry.
  if (const Network::WorkMemoInfo* memo = Find(_receivedMemoList, memoSeqNo)) return memo->workMemoReadYn;
  if (const Network::WorkMemoInfo* memo = Find(_sentMemoList, memoSeqNo)) return memo->workMemoReadYn;
  return {};
}

bool WorkMemoManager::IsMemoRead(const std::string& memoSeqNo) const {
  const Network::WorkMemoInfo* memo = Find(_receivedMemoList, memoSeqNo);
  // Any flag other than Y counts as unread here, whereas OnMemoRead acts only on N.
  return !memo || memo->workMemoReadYn == "Y";
}

bool WorkMemoManager::IsReceivedMemo(const std::string& memoSeqNo) const {
  return Find(_receivedMemoList, memoSeqNo) != nullptr;
}

bool WorkMemoManager::IsSentMemo(const std::string& memoSeqNo) const { return Find(_sentMemoList, memoSeqNo) != nullptr; }

}  // namespace Plimora
