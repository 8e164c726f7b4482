// NetworkUtility: the transport of the awaitable backend client. Builds the form of an endpoint,
// POSTs it to the backend base address plus the endpoint path with the bearer token, keeps the
// network indicator on while requests run (counted, so overlapping requests keep it on until the
// last ends), gives up after 600 s of frame time, and reads the reply into the envelope type asked
// for. Every failure ends in a log line, the caller's error callback and no envelope; the envelope's
// code is the endpoint's to judge. Static; main thread only.
//
//   Engine::WebForm form = NetworkUtility::GetQuery({{"nickname", nickname}});
//   std::optional<PlimoraDataBase<>> reply = co_await NetworkUtility::Request<PlimoraDataBase<>>(
//       token, std::string(NetworkAPI::SetNickname), form, onError);
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Result.h"
#include "engine/json/Json.h"
#include "engine/net/WebForm.h"
#include "plimora/backend/JsonReadException.h"
#include "plimora/backend/QueryField.h"
#include "plimora/backend/RequestExchange.h"

namespace Plimora::Network {

class NetworkUtility {
 public:
  static constexpr double timeout = 600.0;

  // One text field per entry with a value, in order; debug builds trace them with secrets redacted.
  static Engine::WebForm GetQuery(const QueryParameters& parameters);

  // Form A: onError() on a missing network, a time-out, a failed request or an unreadable reply.
  template <class T>
  static Engine::Task<std::optional<T>> Request(std::optional<std::string> accessToken, std::string url,
                                                std::optional<Engine::WebForm> query, OnErrorAction onError,
                                                SendType type = SendType::POST) {
    return Run<T>(std::move(accessToken), std::move(url), std::move(query), std::move(onError), type);
  }
  // Form B: onError(error) on a time-out, a failed request or a reply of the wrong shape; nothing for
  // a missing network or a reply that is not JSON (an empty one included).
  template <class T>
  static Engine::Task<std::optional<T>> Request(std::optional<std::string> accessToken, std::string url,
                                                std::optional<Engine::WebForm> query, OnErrorWithException onError,
                                                SendType type = SendType::POST) {
    return Run<T>(std::move(accessToken), std::move(url), std::move(query), std::move(onError), type);
  }

  // A reply body read into T, or the reader's status: an empty body is no JSON (Malformed, like an
  // HTML page), JSON null is of another shape than T. Keys match fields without regard to letter
  // case, since the backend's records mix "SchoolId" and "schoolId".
  template <class T>
  static Engine::Result<T> ReadReply(std::string_view body);

  static void PreNetworkProcess();
  static void PostNetworkProcess();
  // Requests between PreNetworkProcess and PostNetworkProcess right now.
  static int ActiveRequests();

 private:
  static bool IsBlank(std::string_view body);

  template <class T, class OnError>
  static Engine::Task<std::optional<T>> Run(std::optional<std::string> accessToken, std::string url,
                                            std::optional<Engine::WebForm> query, OnError onError, SendType type);
};

template <class T>
Engine::Result<T> NetworkUtility::ReadReply(std::string_view body) {
  if (IsBlank(body)) return Engine::Status(Engine::StatusCode::Malformed, "the reply is empty");
  return Engine::Json::FromJson<T>(body, Engine::JsonKeys::IgnoreCase);
}

template <class T, class OnError>
Engine::Task<std::optional<T>> NetworkUtility::Run(std::optional<std::string> accessToken, std::string url,
                                                   std::optional<Engine::WebForm> query, OnError onError,
                                                   SendType type) {
  ExchangeOutcome outcome = co_await RequestExchange::Post(std::move(accessToken), url, std::move(query), type);
  if (outcome.kind == ExchangeOutcome::Kind::Replied) {
    Engine::Result<T> read = ReadReply<T>(outcome.body);
    if (read) co_return std::move(*read);
    outcome.Fail(std::make_exception_ptr(JsonReadException(read.status())));
  }
  // The indicator goes off when `outcome` does, also when the callback throws.
  RequestExchange::Report(outcome, url, onError);
  co_return std::nullopt;
}

}  // namespace Plimora::Network
