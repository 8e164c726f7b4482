// ChatData: one chat line as the chat overlay shows it: the writer's verified user number and the
// text. A plain record; any thread.
#pragma once

#include <cstdint>
#include <string>

namespace Plimora {

struct ChatData {
  std::int32_t Sender = 0;
  std::string Message;
};

}  // namespace Plimora
