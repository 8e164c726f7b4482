// WorkMemoManager: the store of the signed-in user's office work memos. So far the received list as
// the backend last sent it and its update event; sending, reading and the sent list come with the
// campus's own work. Header-only, as the campus folder has no library yet. One per process
// (ISingleton); main thread only.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "plimora/backend/MemoRecords.h"
#include "plimora/core/ISingleton.h"

namespace Plimora {

class WorkMemoManager : public ISingleton<WorkMemoManager> {
 public:
  WorkMemoManager() = default;
  WorkMemoManager(const WorkMemoManager& other) = default;

  // Raised after a list reply has been stored.
  Engine::Event<> OnWorkMemoListUpdated;

  // In the backend's order, seq nos unique.
  const std::vector<Network::WorkMemoInfo>& ReceivedMemoList() const { return _receivedMemoList; }

  // Replaces the received list with the reply's entries (a repeated seq no keeps its first entry),
  // raises OnWorkMemoListUpdated, then runs changedEvnet.
  void OnGetReceivedMemos(const Network::ReceiveWorkMemoList& receiveMemoList,
                          const std::function<void()>& changedEvnet) {
    _receivedMemoList.clear();
    for (const Network::WorkMemoInfo& memo : receiveMemoList.receiveMemo) {
      const bool held = std::any_of(_receivedMemoList.begin(), _receivedMemoList.end(),
                                    [&](const auto& kept) { return kept.workMemoSeqNo == memo.workMemoSeqNo; });
      if (!held) _receivedMemoList.push_back(memo);
    }
    // Every reply replaces the list, an empty one included.
    OnWorkMemoListUpdated.Invoke();
    if (changedEvnet) changedEvnet();
  }

 private:
  std::vector<Network::WorkMemoInfo> _receivedMemoList;
};

}  // namespace Plimora
