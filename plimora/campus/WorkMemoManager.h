// WorkMemoManager: the store of the signed-in user's office work memos: the received and sent lists
// as the backend last sent them, the memo service of the shared memo panel (one send per chosen
// receiver, failed when any fails), the read marks of received memos and the new-memo popup. One
// per process (ISingleton); main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "plimora/backend/MemoRecords.h"
#include "plimora/core/ISingleton.h"
#include "plimora/social/MemoManagerInterface.h"

namespace Plimora {

class WorkMemoManager : public ISingleton<WorkMemoManager>, public MemoManagerInterface {
 public:
  WorkMemoManager() = default;
  WorkMemoManager(const WorkMemoManager& other) = default;

  // Raised after a list reply has been stored.
  Engine::Event<> OnWorkMemoListUpdated;
  // No emoji work memo is sent from this store: the emoji events are offered and never raised.
  Engine::Event<> OnSendTextEvent, OnSendGlimmetEvent;
  Engine::Event<> OnFailSendTextMemoEvent, OnFailSendGlimmetMemoEvent;

  // In the backend's order, seq nos unique.
  const std::vector<Network::WorkMemoInfo>& ReceivedMemoList() const { return _receivedMemoList; }
  const std::vector<Network::WorkMemoInfo>& SentMemoList() const { return _sentMemoList; }

  // Requests the received list; onSucess runs once the reply has been stored.
  void UpdateReceiveMemoList(std::function<void()> onSucess);
  void UpdateSendMemoList();
  static void ShowNewMemoPopup(const std::string& nickName);

  // Replaces the received list with the reply's entries (a repeated seq no keeps its first entry),
  // raises OnWorkMemoListUpdated, then runs changedEvnet.
  void OnGetReceivedMemos(const Network::ReceiveWorkMemoList& receiveMemoList, const std::function<void()>& changedEvnet);
  // Replaces the sent list; raises OnWorkMemoListUpdated when it changed or is empty.
  void OnGetSendMemoList(const Network::SendWorkMemoList& sendMemoList);

  // One text memo to each receiver; the sent event once all went, the failure event once all
  // answered when any did not (or when there is nobody to send to).
  void SendMemo(const std::vector<MemberData>& targetUser, const MemoData& data) override;
  void InitEvent(Action sendTextAction, Action sendGlimmetAction, Action failedSendTextAction,
                 Action failedSendGlimmetAction) override;
  void ClearEvent() override;
  // Marks an unread received memo read on the server; the next list load shows it.
  void OnMemoRead(const std::string& memoSeqNo, const std::string& memoReceiveUserSeqNo,
                  const std::string& memoSendUserSeqNo) override;
  void AllMemoSend() override { UpdateSendMemoList(); }

  // The flag of the received memo, else of the sent one, else empty.
  std::string GetMemoReadYN(const std::string& memoSeqNo) const;
  // True for a memo that is not a received one.
  bool IsMemoRead(const std::string& memoSeqNo) const;
  bool IsReceivedMemo(const std::string& memoSeqNo) const;
  bool IsSentMemo(const std::string& memoSeqNo) const;

 private:
  std::vector<Network::WorkMemoInfo> _receivedMemoList;
  std::vector<Network::WorkMemoInfo> _sentMemoList;
};

}  // namespace Plimora
