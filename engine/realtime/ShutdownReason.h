// ShutdownReason: why a session runner stopped, and ConnectionType: how its link to the service goes.
// Value types; any thread. The numbers of the reasons are fixed: callers compare them.
#pragma once

#include <cstdint>

namespace Engine {

enum class ShutdownReason : uint8_t {
  Ok = 0,              // asked for by this client
  Error = 1,           // the start failed: no server, refused arguments, or no answer in time
  SessionClosed = 5,   // the session takes no new players
  SessionFull = 10,    // the session has its maximum of players
  CloudTimeout = 14,   // the service stopped answering
  AuthenticationFailed = 15,  // the access token is not valid (missing, expired or unknown): sign in again
  DuplicateUser = 16,  // the user is in the session already, on another connection
  BackendNoAnswer = 17,  // the backend did not answer about the access token in time: the same token may retry
};

enum class ConnectionType : uint8_t { None, Direct, Relayed };

const char* ToString(ShutdownReason reason);
const char* ToString(ConnectionType type);

}  // namespace Engine
