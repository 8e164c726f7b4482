// WorkMemoManager: the store of the signed-in user's office work memos. So far the received and sent
// lists as the backend last sent them, the received list's reload, their update event and the
// new-memo popup; sending and reading come with the campus's own work. Header-only, as the campus folder has no
// library yet. One per process (ISingleton); main thread only.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "plimora/backend/MemoRecords.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/ISingleton.h"
#include "plimora/core/TextFormat.h"

namespace Plimora {

class WorkMemoManager : public ISingleton<WorkMemoManager> {
 public:
  WorkMemoManager() = default;
  WorkMemoManager(const WorkMemoManager& other) = default;

  // Raised after a list reply has been stored.
  Engine::Event<> OnWorkMemoListUpdated;

  // In the backend's order, seq nos unique.
  const std::vector<Network::WorkMemoInfo>& ReceivedMemoList() const { return _receivedMemoList; }
  const std::vector<Network::WorkMemoInfo>& SentMemoList() const { return _sentMemoList; }

  // Requests the received list; onSucess runs once the reply has been stored.
  void UpdateReceiveMemoList(std::function<void()> onSucess) {
    Network::NetworkManager::Instance()->GetReceiveWorkMemoList(std::move(onSucess));
  }
  static void ShowNewMemoPopup(const std::string& nickName) {
    CloudServicesManager::ShowCommonPopup(TextFormat::Format("{0}님으로부터\n업무 포스트잇이 도착했어요.", {nickName}));
  }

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

  // Replaces the sent list; raises OnWorkMemoListUpdated when it changed or is empty.
  void OnGetSendMemoList(const Network::SendWorkMemoList& sendMemoList) {
    const auto same = [](const Network::WorkMemoInfo& a, const Network::WorkMemoInfo& b) {
      return a.workMemoSeqNo == b.workMemoSeqNo && a.workMemoReadYn == b.workMemoReadYn;
    };
    const bool changed = !std::equal(_sentMemoList.begin(), _sentMemoList.end(), sendMemoList.sendMemo.begin(),
                                     sendMemoList.sendMemo.end(), same);
    _sentMemoList = sendMemoList.sendMemo;
    if (changed || _sentMemoList.empty()) OnWorkMemoListUpdated.Invoke();
  }

 private:
  std::vector<Network::WorkMemoInfo> _receivedMemoList;
  std::vector<Network::WorkMemoInfo> _sentMemoList;
};

}  // namespace Plimora
