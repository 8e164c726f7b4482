// SpaceMemoManager: the store of the signed-in user's home post-its: the received and the sent list
// as the backend last sent them, sending, the read report, deletion, the queries on read state, and
// the popup that a post-it arrived. It is the memo panel's store for post-its. One per process
// (ISingleton); main thread only.
//
//   SpaceMemoManager::Instance()->UpdateMemoList();   // both lists asked again
//   bool ring = SpaceMemoManager::Instance()->HasUnReadMemo();
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "plimora/backend/MemoRecords.h"
#include "plimora/core/ISingleton.h"
#include "plimora/social/MemoManagerInterface.h"

namespace Plimora {

class SpaceMemoManager : public ISingleton<SpaceMemoManager>, public MemoManagerInterface {
 public:
  static constexpr const char* kNewMemoText = "{0}님으로부터\n포스트잇이 도착했어요.";

  SpaceMemoManager() = default;
  SpaceMemoManager(const SpaceMemoManager& other) = default;

  // Raised after a list reply has been stored.
  Engine::Event<> OnMemoListUpdated;
  Engine::Event<> OnSendTextEvent;
  Engine::Event<> OnSendGlimmetEvent;
  Engine::Event<> OnFailSendTextMemoEvent;
  Engine::Event<> OnFailSendGlimmetMemoEvent;

  // In the backend's order, seq nos unique.
  const std::vector<Network::MemoListinfo>& ReceivedMemoList() const { return _receivedMemoList; }
  const std::vector<Network::MemoListinfo>& SentMemoList() const { return _sentMemoList; }

  // ---- MemoManagerInterface ----
  // Text and receivers only: the placement texts are not sent.
  void SendMemo(const std::vector<MemberData>& targetUser, const MemoData& data) override;
  void InitEvent(Action sendTextAction, Action sendGlimmetAction, Action failedSendTextAction,
                 Action failedSendGlimmetAction) override;
  void ClearEvent() override;
  // An unread received post-it is marked read on the backend, and the lists are asked again once it
  // confirms; a sent one is never marked.
  void OnMemoRead(const std::string& memoSeqNo, const std::string& memoReceiveUserSeqNo,
                  const std::string& memoSendUserSeqNo) override;
  void AllMemoSend() override { UpdateMemoList(); }

  // ---- lists ----
  // The received, then the sent list asked again; the replies replace the lists.
  void UpdateMemoList();
  void UpdateReceiveMemoList(const std::function<void()>& onSucess);
  // Replaces the received list with the reply's entries, raises OnMemoListUpdated, then runs action.
  void OnGetReceivedMemos(const Network::GetReceiveMemoListResult& receiveMemoList,
                          const std::function<void()>& action);
  void OnGetSendMemoList(const Network::GetSendMemoListResult& sendMemoList);
  // False (and nothing added) when the list already holds that seq no.
  bool AddReceivedMemo(const Network::MemoListinfo& memoListinfo);
  bool AddSentMemo(const Network::MemoListinfo& memoListinfo);

  // ---- queries ----
  bool IsSentMemo(const std::string& memoSeqNo) const;
  bool IsReceivedMemo(const std::string& memoSeqNo) const;
  // The received entry's flag, else the sent one's, else empty.
  std::string GetMemoReadYN(const std::string& memoSeqNo) const;
  // True for a seq no not received.
  bool IsMemoRead(const std::string& memoSeqNo) const;
  // A received memo is still unread ("N").
  bool HasUnReadMemo() const;

  // ---- actions ----
  // As OnMemoRead, but only the received list is asked again, then OnClick runs; a memo not unread
  // changes nothing and OnClick does not run.
  void OnMemoClicked(const std::string& memoSeqNo, const std::string& memoReceiveUserSeqNo,
                     const std::string& memoSendUserSeqNo, std::function<void()> OnClick);
  // A refused deletion is logged, the lists are asked again, and onFailed runs.
  void RemoveMemo(const Network::GetMemoInfomationResult& info, std::function<void()> onFailed = {});
  void OnSendTextMemo() { OnSendTextEvent.Invoke(); }
  void OnSendGlimmetMemo() { OnSendGlimmetEvent.Invoke(); }
  void OnFailTextMemo();
  void OnFailGlimmetMemo();
  void ShowNewMemoPopup(const std::string& nickName);

 private:
  Engine::Task<> SendMemoAsync(std::string userSeqNos, std::string text);
  // Sends "Y" when the memo is unread; then runs onConfirmed once the backend accepts.
  bool MarkRead(const std::string& memoSeqNo, const std::string& memoReceiveUserSeqNo,
                const std::string& memoSendUserSeqNo, std::function<void()> onConfirmed);

  std::vector<Network::MemoListinfo> _sentMemoList;
  std::vector<Network::MemoListinfo> _receivedMemoList;
};

}  // namespace Plimora
