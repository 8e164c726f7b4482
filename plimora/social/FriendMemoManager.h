// FriendMemoManager: the store of the signed-in user's letters to and from friends, so far the
// received and sent lists as the backend last sent them, whether a received letter is unread, their
// reload, the list event and the new-letter popup. Register() at start hands it the callback
// client's letter lists. One per process (ISingleton); main thread only.
//
//   FriendMemoManager::Register();                       // once, at start
//   FriendMemoManager::Instance()->UpdateMessageList();  // both lists asked again
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "plimora/backend/MemoRecords.h"
#include "plimora/core/ISingleton.h"

namespace Plimora {

class FriendMemoManager : public ISingleton<FriendMemoManager> {
 public:
  static constexpr const char* kNewMessageText = "{0}님으로부터\n메세지가 도착했어요.";

  FriendMemoManager() = default;
  FriendMemoManager(const FriendMemoManager& other) = default;

  // The letter list replies of NetworkManager reach Instance() from now on.
  static void Register();

  // Raised after every list reply has been stored, an empty one included.
  Engine::Event<> OnMemoListUpdated;

  // In the backend's order; received seq nos unique.
  const std::vector<Network::Messageinfo>& SendMessageList() const { return _sendMessageList; }
  const std::vector<Network::Messageinfo>& ReceivedMessageList() const { return _receivedMessageList; }
  // A received letter is still unread ("N").
  bool IsExistNewMessage() const { return _isExistNewMessage; }

  // Both lists asked again for the signed-in user; each reply replaces its own list.
  void UpdateMessageList();
  // A repeated seq no keeps its first letter.
  void OnGetReceivedMemos(const Network::GetReceiveMessageListResult& result);
  void OnGetSendMemoList(const Network::GetSendMessageListResult& result);
  static void ShowNewMemoPopup(const std::string& nickName);

 private:
  std::vector<Network::Messageinfo> _sendMessageList;
  std::vector<Network::Messageinfo> _receivedMessageList;
  bool _isExistNewMessage = false;
};

}  // namespace Plimora
