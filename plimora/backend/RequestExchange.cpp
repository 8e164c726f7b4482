#include "plimora/backend/RequestExchange.h"

#include <stdexcept>

#include "engine/async/TaskErrors.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "plimora/backend/FrameTimeout.h"
#include "plimora/backend/JsonReadException.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/NetworkUtility.h"
#include "plimora/backend/PlimoraExceptionExtensions.h"
#include "plimora/backend/TraceRedaction.h"
#include "plimora/backend/WebRequestException.h"

namespace Plimora::Network {
namespace {

using Kind = ExchangeOutcome::Kind;

void Classify(const Engine::WebResponse& response, const std::string& url, ExchangeOutcome& out) {
  if (response.ok()) {
    out.kind = Kind::Replied;
    out.body = std::string(response.text());
    if (Engine::Debug::DetailedTraces()) Engine::Debug::Trace(url + " : " + TraceRedaction::Body(out.body));
    return;
  }
  out.error = std::make_exception_ptr(WebRequestException(response));
  // The client's own bound on real time counts as this request's time-out too.
  out.kind = response.timedOut ? Kind::TimedOut : response.aborted ? Kind::Cancelled : Kind::Failed;
}

bool IsSyntaxError(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const JsonReadException& e) {
    return e.IsSyntaxError();
  } catch (...) {
    return false;
  }
}

std::string MessageOf(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

}  // namespace

IndicatorHold IndicatorHold::Acquire() {
  NetworkUtility::PreNetworkProcess();
  IndicatorHold hold;
  hold.held_ = true;
  return hold;
}

IndicatorHold& IndicatorHold::operator=(IndicatorHold&& other) noexcept {
  if (this != &other) {
    Release();
    held_ = std::exchange(other.held_, false);
  }
  return *this;
}

void IndicatorHold::Release() {
  if (std::exchange(held_, false)) NetworkUtility::PostNetworkProcess();
}

Engine::Task<ExchangeOutcome> RequestExchange::Post(std::optional<std::string> accessToken, std::string url,
                                                    std::optional<Engine::WebForm> query, SendType type) {
  ExchangeOutcome out;
  if (Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable) {
    out.kind = Kind::NotConnected;
    co_return std::move(out);
  }
  if (type != SendType::POST) {
    out.Fail(std::make_exception_ptr(std::invalid_argument("only POST requests are sent")));
    co_return std::move(out);
  }
  const std::string base = NetworkManager::API_ENDPOINT();
  const std::string address = base + url;
  FrameTimeout timer(NetworkUtility::timeout);
  Engine::WebRequest request = Engine::WebRequest::Post(address, query ? *query : Engine::WebForm{});
  if (Engine::IsOwnOrigin(address, {base})) request.SetRequestHeader("Authorization", "Bearer " + accessToken.value_or(""));
  if (Engine::Debug::DetailedTraces()) Engine::Debug::Trace("요청 : " + url);
  out.indicator = IndicatorHold::Acquire();
  try {
    Engine::WebResponse response = co_await request.SendAsync(timer.Token());
    Classify(response, url, out);
  } catch (const Engine::OperationCanceledException&) {
    out.kind = timer.Fired() ? Kind::TimedOut : Kind::Cancelled;
    out.error = std::current_exception();
  }
  co_return std::move(out);
}

void RequestExchange::Report(const ExchangeOutcome& outcome, const std::string& url, const OnErrorAction& onError) {
  switch (outcome.kind) {
    case Kind::Replied:
    case Kind::Cancelled:
      return;
    case Kind::NotConnected:
      Engine::Debug::LogError("Network is not connected.");
      break;
    case Kind::TimedOut:
      Engine::Debug::LogError("Network is Timeout.");
      break;
    case Kind::Failed:
      Engine::Debug::LogError(url + " : " + MessageOf(outcome.error));
      break;
  }
  if (onError) onError();
}

void RequestExchange::Report(const ExchangeOutcome& outcome, const std::string& /*url*/,
                             const OnErrorWithException& onError) {
  switch (outcome.kind) {
    case Kind::Replied:
    case Kind::Cancelled:
      return;
    case Kind::NotConnected:
      Engine::Debug::LogError("Network is not connected.");
      return;
    case Kind::TimedOut:
      Engine::Debug::LogError("Network is Timeout.");
      break;
    case Kind::Failed:
      Engine::Debug::LogError(PlimoraExceptionExtensions::Describe(outcome.error));
      if (IsSyntaxError(outcome.error)) return;
      break;
  }
  if (onError) onError(outcome.error);
}

}  // namespace Plimora::Network
