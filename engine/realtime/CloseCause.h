// CloseCause: why a framed connection ended. A value type; any thread.
#pragma once

namespace Engine::Realtime {

enum class CloseCause { Local, Remote, TimedOut, Malformed, Overloaded };
const char* ToString(CloseCause cause);

}  // namespace Engine::Realtime
