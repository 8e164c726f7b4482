// RequestExchange: the untyped half of the awaitable transport — one POST to the backend up to its
// reply text (reachability check, bearer header for the backend's own origin only, the frame-clock
// time-out, the network indicator held until the outcome is dropped) and the failure reports of both
// error-callback forms. NetworkUtility::Request wraps it with the typed read. Main thread only.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/async/Task.h"
#include "engine/net/WebForm.h"

namespace Plimora::Network {

// The error callbacks an endpoint's caller passes: without argument (form A) or with the error (form B).
using OnErrorAction = std::function<void()>;
using OnErrorWithException = std::function<void(std::exception_ptr)>;

enum class SendType { POST = 0, GET = 1, PUT = 2, DELETE = 3 };

// Keeps the network indicator requested while alive; move-only.
class IndicatorHold {
 public:
  IndicatorHold() = default;
  static IndicatorHold Acquire();
  IndicatorHold(IndicatorHold&& other) noexcept : held_(std::exchange(other.held_, false)) {}
  IndicatorHold& operator=(IndicatorHold&& other) noexcept;
  IndicatorHold(const IndicatorHold&) = delete;
  IndicatorHold& operator=(const IndicatorHold&) = delete;
  ~IndicatorHold() { Release(); }
  void Release();

 private:
  bool held_ = false;
};

struct ExchangeOutcome {
  enum class Kind { NotConnected, Replied, TimedOut, Cancelled, Failed };
  Kind kind = Kind::Failed;
  std::string body;          // Replied
  std::exception_ptr error;  // TimedOut, Cancelled, Failed
  IndicatorHold indicator;   // released with the outcome, after the failure report

  void Fail(std::exception_ptr e) {
    kind = Kind::Failed;
    error = std::move(e);
  }
};

class RequestExchange {
 public:
  static Engine::Task<ExchangeOutcome> Post(std::optional<std::string> accessToken, std::string url,
                                            std::optional<Engine::WebForm> query, SendType type);
  // Logs and calls back as the outcome requires; an error the callback throws goes to the caller.
  static void Report(const ExchangeOutcome& outcome, const std::string& url, const OnErrorAction& onError);
  static void Report(const ExchangeOutcome& outcome, const std::string& url, const OnErrorWithException& onError);
};

}  // namespace Plimora::Network
