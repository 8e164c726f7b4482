// FriendMemoManager: the store of the signed-in user's letters to and from friends: the received and
// sent lists as the backend last sent them, the two lists the screens show (kept across answers,
// newest first), whether a received letter is unread, sending a text letter to several friends at
// once, the read report, deletion and the new-letter popup. It is the memo panel's store for
// letters. Register() at start hands it the callback client's letter lists and the letter push. One
// per process (ISingleton); main thread only.
//
//   FriendMemoManager::Register();                       // once, at start
//   FriendMemoManager::Instance()->UpdateMessageList();  // both lists asked again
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

class FriendMemoManager : public ISingleton<FriendMemoManager>, public MemoManagerInterface {
 public:
  static constexpr const char* kNewMessageText = "{0}님으로부터\n메세지가 도착했어요.";

  FriendMemoManager() = default;
  FriendMemoManager(const FriendMemoManager& other) = default;

  // The letter list replies of NetworkManager, and the letter push, reach Instance() from now on.
  static void Register();

  // Never raised here; for the screens that remove letters.
  Engine::Event<std::string> OnRemoveMemoEvent;
  // Raised after every list reply has been stored, an empty one included.
  Engine::Event<> OnMemoListUpdated;
  Engine::Event<> OnSendTextEvent;
  Engine::Event<> OnSendGlimmetEvent;
  // Raised after each answer has been merged into its shown list.
  Engine::Event<> OnFinishUpdateFinalMessage;
  Engine::Event<> OnFailSendTextMemoEvent;
  Engine::Event<> OnFailSendGlimmetMemoEvent;

  // In the backend's order; received seq nos unique.
  const std::vector<Network::Messageinfo>& SendMessageList() const { return _sendMessageList; }
  const std::vector<Network::Messageinfo>& ReceivedMessageList() const { return _receivedMessageList; }
  // The lists the screens show, newest first.
  const std::vector<Network::Messageinfo>& FinalReceiveMessage() const { return _finalReceiveMessage; }
  const std::vector<Network::Messageinfo>& FinalSendMessage() const { return _finalSendMessage; }
  // A received letter is still unread ("N").
  bool IsExistNewMessage() const { return _isExistNewMessage; }

  // ---- MemoManagerInterface ----
  // One request for every receiver: their numbers as a JSON array of texts, and the text.
  void SendMemo(const std::vector<MemberData>& targetUser, const MemoData& data) override;
  void InitEvent(Action sendTextAction, Action sendGlimmetAction, Action failedSendTextAction,
                 Action failedSendGlimmetAction) override;
  void ClearEvent() override;
  // An unread received letter is marked read; the lists are asked again once the backend confirms.
  void OnMemoRead(const std::string& memoSeqNo, const std::string& memoReceiveUserSeqNo,
                  const std::string& memoSendUserSeqNo) override;
  void AllMemoSend() override { UpdateMessageList(); }

  // ---- lists ----
  // Both lists asked again for the signed-in user; each reply replaces its own list.
  void UpdateMessageList();
  // A repeated seq no keeps its first letter.
  void OnGetReceivedMemos(const Network::GetReceiveMessageListResult& result);
  void OnGetSendMemoList(const Network::GetSendMessageListResult& result);
  // Letters of shown no longer in answer leave, letters of answer not yet shown join; then newest
  // first. A letter that stays keeps what it showed; the answer's copy of it is not taken.
  static void MergeLetters(std::vector<Network::Messageinfo>& shown, const std::vector<Network::Messageinfo>& answer,
                           const std::string& ownSeqNo);

  // ---- queries ----
  bool IsSentMemo(const std::string& messageSeqNo) const;
  bool IsReceivedMemo(const std::string& memoSeqNo) const;
  // True for a number not received.
  bool IsMemoRead(const std::string& memoSeqNo) const;
  // The received letter's flag, else the sent one's, else empty.
  std::string GetMessageReadYN(const std::string& messageSeqNo) const;

  // ---- actions ----
  Engine::Task<> RemoveMessage(Network::Messageinfo info);
  // One after another, whatever each answer; the lists are asked again after the last.
  Engine::Task<> RemoveMessages(std::vector<Network::Messageinfo> infos);
  void OnSendTextMemo() { OnSendTextEvent.Invoke(); }
  void OnSendGlimmetMemo() { OnSendGlimmetEvent.Invoke(); }
  void OnFailTextMemo();
  void OnFailGlimmetMemo();
  static void ShowNewMemoPopup(const std::string& nickName);

 private:
  Engine::Task<> SendMemoAsync(std::string userSeqNos, std::string text);
  Engine::Task<bool> DeleteOne(const Network::Messageinfo& info);

  std::vector<Network::Messageinfo> _sendMessageList;
  std::vector<Network::Messageinfo> _receivedMessageList;
  std::vector<Network::Messageinfo> _finalReceiveMessage;
  std::vector<Network::Messageinfo> _finalSendMessage;
  bool _isExistNewMessage = false;
};

}  // namespace Plimora
