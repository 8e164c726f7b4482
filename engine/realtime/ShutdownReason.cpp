/*
 * Turns the two enums into fixed names, returned as string literals that the caller does not free.
 */
#include "engine/realtime/ShutdownReason.h"

namespace Engine {

const char* ToString(ShutdownReason reason) {
  switch (reason) {
    case ShutdownReason::Ok: return "Ok";
    case ShutdownReason::Error: return "Error";
    case ShutdownReason::SessionClosed: return "SessionClosed";
    case ShutdownReason::SessionFull: return "SessionFull";
    case ShutdownReason::CloudTimeout: return "CloudTimeout";
    case ShutdownReason::AuthenticationFailed: return "AuthenticationFailed";
    case ShutdownReason::DuplicateUser: return "DuplicateUser";
    case ShutdownReason::BackendNoAnswer: return "BackendNoAnswer";
  }
  // Reached by a number outside the enumerators, such as 2 cast to the type; with no default
  // above, compilers can warn of an enumerator without a case.
  return "Unknown";
}

const char* ToString(ConnectionType type) {
  switch (type) {
    case ConnectionType::None: return "None";
    case ConnectionType::Direct: return "Direct";
    case ConnectionType::Relayed: return "Relayed";
  }
  return "Unknown";
}

}  // namespace Engine
