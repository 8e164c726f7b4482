/*
 * Keeps the user's letters in step with the backend. A refresh asks for both lists; each reply
 * replaces its raw list, is announced, and is then merged into the list the screens show. Read
 * reports, deletions, failed sends and letter pushes change no list themselves: they ask for a
 * refresh, and the replies bring the new state. Register must run before the first refresh, or the
 * replies have no way to reach this store.
 */
#include "plimora/social/FriendMemoManager.h"

#include <algorithm>
#include <unordered_set>

#include "engine/json/Json.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/FCMCode.h"
#include "plimora/core/TextFormat.h"
#include "plimora/social/LetterKey.h"

namespace Plimora {
namespace {

// The pointer leads into the list, so it is valid just until the next reply replaces that list;
// use it at once and do not keep it across a co_await.
const Network::Messageinfo* FindLetter(const std::vector<Network::Messageinfo>& list, const std::string& seqNo) {
  auto found = std::find_if(list.begin(), list.end(), [&](const auto& letter) { return letter.messageSeqNo == seqNo; });
  return found == list.end() ? nullptr : &*found;
}

const std::string& OwnUserSeqNo() { return Network::NetworkManager::Instance()->UserSeqNo(); }

}  // namespace

void FriendMemoManager::Register() {
  Network::NetworkManager::SetLetterListReceivers(
      {[](const Network::GetReceiveMessageListResult& result) { Instance()->OnGetReceivedMemos(result); },
       [](const Network::GetSendMessageListResult& result) { Instance()->OnGetSendMemoList(result); }});
  // The dispatcher has already dropped a letter the user sent.
  CloudServicesManager::AddFeaturePushAction(
      std::string(FCMCode::ReceiveMessage),
      [](const CloudServicesManager::MessageData& data, CloudServicesManager::Clock::time_point) {
        // The refresh is asked for first, but its replies come later, so the popup takes the name
        // from the push itself. A push without a nickname shows an empty name.
        Instance()->UpdateMessageList();
        const auto nickname = data.find("nickname");
        ShowNewMemoPopup(nickname == data.end() ? std::string() : nickname->second);
      });
}

void FriendMemoManager::UpdateMessageList() {
  Network::NetworkManager* client = Network::NetworkManager::Instance();
  client->GetReceiveMessageList();
  client->GetSendMessageList();
}

void FriendMemoManager::OnGetReceivedMemos(const Network::GetReceiveMessageListResult& result) {
  _receivedMessageList.clear();
  // The flag is worked out afresh for each reply; without the reset it would stay true after the
  // last unread letter was read.
  _isExistNewMessage = false;
  std::unordered_set<std::string> held;
  for (const Network::Messageinfo& letter : result.receiveMessage) {
    // A repeat is skipped before its flag is looked at: with "3" read and then "3" unread, the
    // list holds one letter and nothing counts as new.
    if (!held.insert(letter.messageSeqNo).second) continue;
    _receivedMessageList.push_back(letter);
    if (letter.messageReadYN == "N") _isExistNewMessage = true;
  }
  // Listeners of this event still find the previous shown list, because the merge follows. Code
  // that needs the merged list must wait for OnFinishUpdateFinalMessage.
  OnMemoListUpdated.Invoke();
  MergeLetters(_finalReceiveMessage, _receivedMessageList, OwnUserSeqNo());
  OnFinishUpdateFinalMessage.Invoke();
}

void FriendMemoManager::OnGetSendMemoList(const Network::GetSendMessageListResult& result) {
  // Repeats stay in this raw list, but the merge adds a letter to the shown list once per key.
  _sendMessageList = result.sendMessage;
  OnMemoListUpdated.Invoke();
  MergeLetters(_finalSendMessage, _sendMessageList, OwnUserSeqNo());
  OnFinishUpdateFinalMessage.Invoke();
}

void FriendMemoManager::MergeLetters(std::vector<Network::Messageinfo>& shown,
                                     const std::vector<Network::Messageinfo>& answer, const std::string& ownSeqNo) {
  std::unordered_set<LetterKey, LetterKeyHash> answered;
  answered.reserve(answer.size());
  for (const Network::Messageinfo& letter : answer) answered.insert(LetterKey::Of(letter, ownSeqNo));
  // Letters that left the answer are dropped first, so an empty answer empties the shown list.
  std::erase_if(shown, [&](const Network::Messageinfo& letter) {
    return !answered.contains(LetterKey::Of(letter, ownSeqNo));
  });
  // The keys view the kept letters: no growth may move them while the set lives.
  shown.reserve(shown.size() + answer.size());
  std::unordered_set<LetterKey, LetterKeyHash> kept;
  kept.reserve(shown.size());
  for (const Network::Messageinfo& letter : shown) kept.insert(LetterKey::Of(letter, ownSeqNo));
  // insert reports whether the key was new, which also stops a second copy within the same answer.
  // The key is taken from the answer's letter, which does not move during the loop.
  for (const Network::Messageinfo& letter : answer)
    if (kept.insert(LetterKey::Of(letter, ownSeqNo)).second) shown.push_back(letter);
  // Newest first, each number read once.
  std::vector<std::pair<std::int64_t, std::size_t>> order;
  order.reserve(shown.size());
  for (std::size_t i = 0; i < shown.size(); ++i) order.emplace_back(LetterNumber(shown[i].messageSeqNo), i);
  // Sorting number and index pairs avoids moving whole letters around. With equal numbers the
  // stable sort leaves letters already shown ahead of those that just joined.
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<Network::Messageinfo> sorted;
  sorted.reserve(shown.size());
  // From here the keys in kept view letters that have been moved from, so the set must not be used
  // again.
  for (const auto& [number, at] : order) sorted.push_back(std::move(shown[at]));
  shown = std::move(sorted);
}

void FriendMemoManager::SendMemo(const std::vector<MemberData>& targetUser, const MemoData& data) {
  std::vector<std::string> seqNos;
  // A member without a number still adds an entry, the empty text, so the array is as long as
  // targetUser.
  for (const MemberData& member : targetUser) seqNos.push_back(member.userSeqNo.value_or(""));
  SendMemoAsync(Engine::Json::ToJson(seqNos), data.info.memoTextContent).Forget();
}

// Both strings are taken by value because SendMemo does not wait for the task, and its own
// arguments may be gone when the task resumes.
Engine::Task<> FriendMemoManager::SendMemoAsync(std::string userSeqNos, std::string text) {
  const bool sent =
      co_await Network::MiboNetworkManager::Instance().CreateMessageV2(std::move(userSeqNos), std::move(text));
  if (sent)
    OnSendTextEvent.Invoke();
  else
    OnFailTextMemo();
}

void FriendMemoManager::InitEvent(Action sendTextAction, Action sendGlimmetAction, Action failedSendTextAction,
                                  Action failedSendGlimmetAction) {
  // Actions are added to those already there, so calling this twice without ClearEvent runs both
  // sets.
  OnSendTextEvent.Add(std::move(sendTextAction));
  OnSendGlimmetEvent.Add(std::move(sendGlimmetAction));
  OnFailSendTextMemoEvent.Add(std::move(failedSendTextAction));
  OnFailSendGlimmetMemoEvent.Add(std::move(failedSendGlimmetAction));
}

// Removes every listener of these four events, including any added directly; the list events are
// left alone.
void FriendMemoManager::ClearEvent() {
  OnSendTextEvent.Clear();
  OnSendGlimmetEvent.Clear();
  OnFailSendTextMemoEvent.Clear();
  OnFailSendGlimmetMemoEvent.Clear();
}

void FriendMemoManager::OnMemoRead(const std::string& memoSeqNo, const std::string& memoReceiveUserSeqNo,
                                   const std::string& memoSendUserSeqNo) {
  // Only the receiver reads a letter: a sender opening his own leaves it unread for its receiver.
  const Network::Messageinfo* received = FindLetter(_receivedMessageList, memoSeqNo);
  // Just "N" is reported, so opening a letter again after the refresh sends nothing.
  if (!received || received->messageReadYN != "N") return;
  Network::NetworkManager::Instance()->UpdateMessageReadYN(memoSeqNo, memoReceiveUserSeqNo, memoSendUserSeqNo, true,
                                                           [] { FriendMemoManager::Instance()->UpdateMessageList(); });
}

// The letter is held by reference across the co_await, so the caller must keep it alive;
// RemoveMessage and RemoveMessages do so with parameters taken by value.
Engine::Task<bool> FriendMemoManager::DeleteOne(const Network::Messageinfo& info) {
  const std::string& own = OwnUserSeqNo();
  co_return co_await Network::MiboNetworkManager::Instance().DeleteMessage(info.messageSeqNo, LetterReceiver(info, own),
                                                                            LetterSender(info, own));
}

Engine::Task<> FriendMemoManager::RemoveMessage(Network::Messageinfo info) {
  if (co_await DeleteOne(info)) UpdateMessageList();
}

Engine::Task<> FriendMemoManager::RemoveMessages(std::vector<Network::Messageinfo> infos) {
  // Each deletion is awaited before the next begins, and its result is ignored so that one refusal
  // does not stop the rest.
  for (const Network::Messageinfo& info : infos) co_await DeleteOne(info);
  UpdateMessageList();
}

bool FriendMemoManager::IsSentMemo(const std::string& messageSeqNo) const {
  return FindLetter(_sendMessageList, messageSeqNo);
}

bool FriendMemoManager::IsReceivedMemo(const std::string& memoSeqNo) const {
  return FindLetter(_receivedMessageList, memoSeqNo);
}

bool FriendMemoManager::IsMemoRead(const std::string& memoSeqNo) const {
  const Network::Messageinfo* received = FindLetter(_receivedMessageList, memoSeqNo);
  // A flag that is neither "N" nor "Y" counts as not read here, yet OnMemoRead does not report it
  // and it does not set the new-letter flag.
  return !received || received->messageReadYN == "Y";
}

std::string FriendMemoManager::GetMessageReadYN(const std::string& messageSeqNo) const {
  // A letter to oneself is in both lists, and the received copy wins. The raw lists are asked
  // because a letter kept in a shown list may still carry an older flag.
  if (const Network::Messageinfo* received = FindLetter(_receivedMessageList, messageSeqNo))
    return received->messageReadYN;
  if (const Network::Messageinfo* sent = FindLetter(_sendMessageList, messageSeqNo)) return sent->messageReadYN;
  return {};
}

void FriendMemoManager::OnFailTextMemo() {
  // Failure refreshes too, so the lists return to the backend's state; the event is raised without
  // waiting for the replies.
  UpdateMessageList();
  OnFailSendTextMemoEvent.Invoke();
}

void FriendMemoManager::OnFailGlimmetMemo() {
  UpdateMessageList();
  OnFailSendGlimmetMemoEvent.Invoke();
}

void FriendMemoManager::ShowNewMemoPopup(const std::string& nickName) {
  CloudServicesManager::ShowCommonPopup(TextFormat::Format(kNewMessageText, {nickName}));
}

}  // namespace Plimora
