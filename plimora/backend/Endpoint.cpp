/*
 * Turns a refused envelope into a NetworkException and deals with it by the operation's Refusal.
 * Everything but ToCallback is logged first. The two callback kinds then call back and return,
 * PassOn throws, and Absorb simply returns. The overloads differ only in what the callback
 * receives.
 */
#include "plimora/backend/Endpoint.h"

#include "engine/core/Log.h"
#include "plimora/backend/NetworkException.h"

namespace Plimora::Network {
namespace {

void LogRefusal(const NetworkException& refused) {
  // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) on "[" + std::string.
  std::string line("[");
  line.append(std::to_string(refused.code)).append("] : ").append(refused.message);
  Engine::Debug::LogError(line);
}

}  // namespace

void Endpoint::Refuse(const PlimoraDataBase<>& envelope, Refusal refusal, const OnErrorAction& onError) {
  NetworkException refused(envelope.code, envelope.message);
  if (refusal != Refusal::ToCallback) LogRefusal(refused);
  if (refusal == Refusal::ToCallback || refusal == Refusal::LogToCallback) {
    // This callback type takes no argument, so the code and message reach it only through the log,
    // if at all.
    if (onError) onError();
    return;
  }
  if (refusal == Refusal::PassOn) throw refused;
}

void Endpoint::Refuse(const PlimoraDataBase<>& envelope, Refusal refusal, const OnErrorWithException& onError) {
  NetworkException refused(envelope.code, envelope.message);
  if (refusal != Refusal::ToCallback) LogRefusal(refused);
  if (refusal == Refusal::ToCallback || refusal == Refusal::LogToCallback) {
    // The exception pointer owns its own copy, so the callback may keep it after this function
    // returns.
    if (onError) onError(std::make_exception_ptr(refused));
    return;
  }
  if (refusal == Refusal::PassOn) throw refused;
}

}  // namespace Plimora::Network
