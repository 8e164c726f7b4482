// SendType: how a finished photo or memo is sent: a friend letter, a home post-it or an office work
// memo. Constants; any thread.
#pragma once

namespace Plimora {

enum class SendType { Message = 0, Memo = 1, WorkMemo = 2 };

}  // namespace Plimora
