// SpaceMemoManager: the store of the signed-in user's home post-its. So far the received list as the
// backend last sent it and its update event; sending, reading and the sent list come with the
// post-it screens' own work. One per process (ISingleton); main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "plimora/backend/MemoRecords.h"
#include "plimora/core/ISingleton.h"

namespace Plimora {

class SpaceMemoManager : public ISingleton<SpaceMemoManager> {
 public:
  SpaceMemoManager() = default;
  SpaceMemoManager(const SpaceMemoManager& other) = default;

  // Raised after a list reply has been stored.
  Engine::Event<> OnMemoListUpdated;

  // In the backend's order, seq nos unique.
  const std::vector<Network::MemoListinfo>& ReceivedMemoList() const { return _receivedMemoList; }

  // Replaces the received list with the reply's entries, raises OnMemoListUpdated, then runs action.
  void OnGetReceivedMemos(const Network::GetReceiveMemoListResult& receiveMemoList,
                          const std::function<void()>& action);
  // A received memo is still unread ("N").
  bool HasUnReadMemo() const;
  // False (and nothing added) when the list already holds that seq no.
  bool AddReceivedMemo(const Network::MemoListinfo& memoListinfo);

 private:
  std::vector<Network::MemoListinfo> _receivedMemoList;
};

}  // namespace Plimora
