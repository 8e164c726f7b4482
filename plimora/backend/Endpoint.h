// Endpoint: the template every operation of the awaitable backend client runs — its form fields in
// order, one POST through NetworkUtility, and the judgement of the envelope's code. Code 200 gives
// the envelope to the operation for its bookkeeping and result; any other code becomes a
// NetworkException handled in the operation's fixed way: logged as "[code] : message" and absorbed,
// logged and thrown to the caller, or handed to the error callback. Static; main thread only.
//
//   std::optional<PlimoraDataBase<>> reply = co_await Endpoint::Call<PlimoraDataBase<>>(
//       std::string(NetworkAPI::SetNickname), QueryParameters{{"nickname", nickname}}, token, onError, Refusal::Absorb);
//   if (!reply) co_return false;   // no reply, or refused
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "plimora/backend/NetworkUtility.h"
#include "plimora/backend/PlimoraDataBase.h"
#include "plimora/backend/PlimoraDataBaseExtension.h"

namespace Plimora::Network {

enum class Refusal {
  Absorb,      // log "[code] : message"; the operation yields its empty value
  PassOn,      // log, then the NetworkException ends the caller's await
  ToCallback,  // no log; the error callback receives the NetworkException
};

class Endpoint {
 public:
  // Null fields send no form at all. Nothing on a failed exchange (already reported by the
  // transport) or on a refused code.
  template <class Envelope, class OnError>
  static Engine::Task<std::optional<Envelope>> Call(std::string path, std::optional<QueryParameters> fields,
                                                    std::optional<std::string> accessToken, OnError onError,
                                                    Refusal refusal);

  static void Refuse(const PlimoraDataBase<>& envelope, Refusal refusal, const OnErrorAction& onError);
  static void Refuse(const PlimoraDataBase<>& envelope, Refusal refusal, const OnErrorWithException& onError);
};

template <class Envelope, class OnError>
Engine::Task<std::optional<Envelope>> Endpoint::Call(std::string path, std::optional<QueryParameters> fields,
                                                     std::optional<std::string> accessToken, OnError onError,
                                                     Refusal refusal) {
  std::optional<Engine::WebForm> form;
  if (fields) form = NetworkUtility::GetQuery(*fields);
  std::optional<Envelope> envelope =
      co_await NetworkUtility::Request<Envelope>(std::move(accessToken), std::move(path), std::move(form), onError);
  if (!envelope) co_return std::nullopt;
  if (PlimoraDataBaseExtension::IsValid(envelope->code)) co_return std::move(envelope);
  Refuse(*envelope, refusal, onError);
  co_return std::nullopt;
}

}  // namespace Plimora::Network
