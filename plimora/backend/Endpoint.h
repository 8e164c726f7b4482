// Endpoint: the template every operation of the awaitable backend client runs — its form fields in
// order, one POST through NetworkUtility, and the judgement of the envelope's code. Code 200 gives
// the envelope to the operation for its bookkeeping and result; any other code becomes a
// NetworkException handled in the operation's fixed way: logged as "[code] : message" and absorbed,
// logged and thrown to the caller, handed to the error callback, or logged and handed to it. Static;
// main thread only.
//
//   QueryParameters fields{{"userSeqNo", seqNo}, {"nickname", nickname}};
//   bool accepted = co_await Endpoint::Accepted(std::string(NetworkAPI::SetNickname), std::move(fields), token,
//                                               std::move(onError), Refusal::Absorb);   // false: no reply, or refused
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
  Absorb,         // log "[code] : message"; the operation yields its empty value
  PassOn,         // log, then the NetworkException ends the caller's await
  ToCallback,     // no log; the error callback receives the NetworkException
  LogToCallback,  // log, then the error callback receives it; the operation yields its empty value
};

class Endpoint {
 public:
  // Null fields send no form at all. Nothing on a failed exchange (already reported by the
  // transport) or on a refused code.
  template <class Envelope, class OnError>
  static Engine::Task<std::optional<Envelope>> Call(std::string path, std::optional<QueryParameters> fields,
                                                    std::optional<std::string> accessToken, OnError onError,
                                                    Refusal refusal);
  // The same with a form already built, for uploads that add file parts.
  template <class Envelope, class OnError>
  static Engine::Task<std::optional<Envelope>> Send(std::string path, std::optional<Engine::WebForm> form,
                                                    std::optional<std::string> accessToken, OnError onError,
                                                    Refusal refusal);

  // The usual endings of an operation: the payload of a 200 reply; true for a 200 reply; a "Y"/"N"
  // payload (true only for "Y"). Nothing, false or nothing otherwise.
  template <class T, class OnError>
  static Engine::Task<std::optional<T>> Result(std::string path, std::optional<QueryParameters> fields,
                                               std::optional<std::string> accessToken, OnError onError,
                                               Refusal refusal);
  template <class OnError>
  static Engine::Task<bool> Accepted(std::string path, std::optional<QueryParameters> fields,
                                     std::optional<std::string> accessToken, OnError onError, Refusal refusal);
  // True for a 200 reply whose result is a text or absent; a result of another kind cannot be read, so
  // the transport reports it as a failed reply.
  template <class OnError>
  static Engine::Task<bool> AcceptedText(std::string path, std::optional<QueryParameters> fields,
                                         std::optional<std::string> accessToken, OnError onError, Refusal refusal);
  template <class OnError>
  static Engine::Task<std::optional<bool>> YesNo(std::string path, std::optional<QueryParameters> fields,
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
  co_return co_await Send<Envelope>(std::move(path), std::move(form), std::move(accessToken), std::move(onError),
                                    refusal);
}

template <class Envelope, class OnError>
Engine::Task<std::optional<Envelope>> Endpoint::Send(std::string path, std::optional<Engine::WebForm> form,
                                                     std::optional<std::string> accessToken, OnError onError,
                                                     Refusal refusal) {
  std::optional<Envelope> envelope =
      co_await NetworkUtility::Request<Envelope>(std::move(accessToken), std::move(path), std::move(form), onError);
  if (!envelope) co_return std::nullopt;
  if (PlimoraDataBaseExtension::IsValid(envelope->code)) co_return std::move(envelope);
  Refuse(*envelope, refusal, onError);
  co_return std::nullopt;
}

template <class T, class OnError>
Engine::Task<std::optional<T>> Endpoint::Result(std::string path, std::optional<QueryParameters> fields,
                                                std::optional<std::string> accessToken, OnError onError,
                                                Refusal refusal) {
  std::optional<PlimoraDataBase<T>> reply = co_await Call<PlimoraDataBase<T>>(
      std::move(path), std::move(fields), std::move(accessToken), std::move(onError), refusal);
  if (!reply) co_return std::nullopt;
  co_return std::move(reply->result);
}

template <class OnError>
Engine::Task<bool> Endpoint::Accepted(std::string path, std::optional<QueryParameters> fields,
                                      std::optional<std::string> accessToken, OnError onError, Refusal refusal) {
  std::optional<PlimoraDataBase<>> reply = co_await Call<PlimoraDataBase<>>(
      std::move(path), std::move(fields), std::move(accessToken), std::move(onError), refusal);
  co_return reply.has_value();
}

template <class OnError>
Engine::Task<bool> Endpoint::AcceptedText(std::string path, std::optional<QueryParameters> fields,
                                          std::optional<std::string> accessToken, OnError onError, Refusal refusal) {
  std::optional<PlimoraDataBase<std::string>> reply = co_await Call<PlimoraDataBase<std::string>>(
      std::move(path), std::move(fields), std::move(accessToken), std::move(onError), refusal);
  co_return reply.has_value();
}

template <class OnError>
Engine::Task<std::optional<bool>> Endpoint::YesNo(std::string path, std::optional<QueryParameters> fields,
                                                  std::optional<std::string> accessToken, OnError onError,
                                                  Refusal refusal) {
  std::optional<PlimoraDataBase<std::string>> reply = co_await Call<PlimoraDataBase<std::string>>(
      std::move(path), std::move(fields), std::move(accessToken), std::move(onError), refusal);
  if (!reply) co_return std::nullopt;
  co_return PlimoraDataBaseExtension::StringToBool(reply->result, false);
}

}  // namespace Plimora::Network
