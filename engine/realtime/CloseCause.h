// CloseCause: why a framed connection ended. A value type; any thread.
#pragma once

namespace Engine::Realtime {

// Overloaded: the send queue passed its budget; Budget: a peer asked for replies past its budget;
// Deadline: a frame begun was not completed in time; Refused: over a connection cap.
enum class CloseCause { Local, Remote, TimedOut, Malformed, Overloaded, Budget, Deadline, Refused };
const char* ToString(CloseCause cause);

}  // namespace Engine::Realtime
