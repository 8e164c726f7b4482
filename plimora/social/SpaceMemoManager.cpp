#include "plimora/social/SpaceMemoManager.h"

#include <algorithm>

namespace Plimora {

void SpaceMemoManager::OnGetReceivedMemos(const Network::GetReceiveMemoListResult& receiveMemoList,
                                          const std::function<void()>& action) {
  _receivedMemoList.clear();
  bool added = false;
  for (const Network::MemoListinfo& memo : receiveMemoList.receiveMemo) added = AddReceivedMemo(memo) || added;
  // An empty reply still tells the listeners that the list is now empty.
  if (receiveMemoList.receiveMemo.empty() || added) OnMemoListUpdated.Invoke();
  if (action) action();
}

bool SpaceMemoManager::AddReceivedMemo(const Network::MemoListinfo& memoListinfo) {
  const bool held = std::any_of(_receivedMemoList.begin(), _receivedMemoList.end(), [&](const auto& memo) {
    return memo.memoSeqNo == memoListinfo.memoSeqNo;
  });
  if (held) return false;
  _receivedMemoList.push_back(memoListinfo);
  return true;
}

bool SpaceMemoManager::HasUnReadMemo() const {
  return std::any_of(_receivedMemoList.begin(), _receivedMemoList.end(),
                     [](const Network::MemoListinfo& memo) { return memo.memoReadYN == "N"; });
}

}  // namespace Plimora
