// MemoManagerInterface: what the memo panel asks of the store of the notes it writes and reads (home
// post-its, letters, work memos): sending, its four result events, the read report and the refresh
// after a send. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "plimora/social/MemberData.h"
#include "plimora/social/MemoData.h"

namespace Plimora {

class MemoManagerInterface {
 public:
  using Action = std::function<void()>;

  virtual ~MemoManagerInterface() = default;

  virtual void SendMemo(const std::vector<MemberData>& targetUser, const MemoData& data) = 0;
  // The four callbacks join the text-sent, emoji-sent, text-failed and emoji-failed events.
  virtual void InitEvent(Action sendTextAction, Action sendGlimmetAction, Action failedSendTextAction,
                         Action failedSendGlimmetAction) = 0;
  virtual void ClearEvent() = 0;
  virtual void OnMemoRead(const std::string& memoSeqNo, const std::string& memoReceiveUserSeqNo,
                          const std::string& memoSendUserSeqNo) = 0;
  virtual void AllMemoSend() = 0;
};

}  // namespace Plimora
