// The request routine of the callback client: reachability, the POST with the bearer token, the
// frame-time bound, and the judgement of the reply that picks the success or the failure callback.
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/json/JsonDocument.h"
#include "engine/json/JsonValue.h"
#include "engine/net/Url.h"
#include "engine/net/WebRequest.h"
#include "plimora/backend/FrameTimeout.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/NetworkManagerAdapters.h"
#include "plimora/backend/PlimoraDataBaseExtension.h"
#include "plimora/backend/RequestExchange.h"
#include "plimora/backend/TraceRedaction.h"

namespace Plimora::Network {

// One request with all it needs to be sent again. It is shared and const, so the retry button can
// start a second Exchange from it after the first coroutine has ended. The reader returns false to
// have a reply treated as a failure.
struct NetworkManager::PostCall {
  std::string url;
  Engine::WebForm query;
  ReplyReader reader;
  FailureSink onFailure;
  // False leaves the loading indicator alone for the whole exchange.
  bool useNetworkLoading = true;
};

namespace {

// The reply read in place; none when it is no JSON object.
std::optional<Engine::JsonDocument> ParseObject(std::string_view body) {
  Engine::Result<Engine::JsonDocument> parsed = Engine::JsonDocument::Parse(body);
  // Valid JSON that is not an object, such as an array or a bare number, is refused as well,
  // because the callers look members up by name.
  if (!parsed || !parsed->Root().is_object()) return std::nullopt;
  return std::move(*parsed);
}

}  // namespace

std::shared_ptr<const NetworkManager::PostCall> NetworkManager::MakeCall(std::string url, Engine::WebForm query,
                                                                         ReplyReader reader, FailureSink onFailure,
                                                                         bool useNetworkLoading) const {
  return std::make_shared<const PostCall>(
      PostCall{std::move(url), std::move(query), std::move(reader), std::move(onFailure), useNetworkLoading});
}

NetworkManager::FailureSink NetworkManager::SinkOf(OnFailure onFailure) {
  // An empty callback must give an empty sink. A lambda around it would pass the test in Fail and
  // then throw std::bad_function_call when called.
  if (!onFailure) return {};
  // The status is dropped here; callers that need it use PostRoutineWithStatus with a sink of
  // their own.
  return [onFailure = std::move(onFailure)](long, const std::string& text) { onFailure(text); };
}

// Starts the routine on this object and returns at once; the outcome arrives through the
// callbacks. PostRoutine gives the same routine to callers that want to start or await it
// themselves.
void NetworkManager::Post(std::string url, Engine::WebForm query, OnSuccess onSuccess, OnFailure onFailure,
                          bool isOnlyResultValue, bool useNetworkLoading) {
  StartCoroutine(PostRoutine(std::move(url), std::move(query), std::move(onSuccess), std::move(onFailure),
                             isOnlyResultValue, useNetworkLoading));
}

Engine::Routine NetworkManager::PostRoutine(std::string url, Engine::WebForm query, OnSuccess onSuccess,
                                            OnFailure onFailure, bool isOnlyResultValue, bool useNetworkLoading) {
  return PostRoutineWithStatus(std::move(url), std::move(query), std::move(onSuccess), SinkOf(std::move(onFailure)),
                               isOnlyResultValue, useNetworkLoading);
}

Engine::Routine NetworkManager::PostRoutineWithStatus(std::string url, Engine::WebForm query, OnSuccess onSuccess,
                                                      FailureSink onFailure, bool isOnlyResultValue,
                                                      bool useNetworkLoading) {
  return Exchange(MakeCall(std::move(url), std::move(query), UntypedReader(std::move(onSuccess), isOnlyResultValue),
                           std::move(onFailure), useNetworkLoading));
}

// The reader made here returns true in every branch, so a reply that reaches it is not turned into
// a failure. With isOnlyResultValue, a reply {"result": 5} hands over 5; otherwise the whole
// envelope goes to onSuccess.
NetworkManager::ReplyReader NetworkManager::UntypedReader(OnSuccess onSuccess, bool isOnlyResultValue) {
  return [onSuccess = std::move(onSuccess), isOnlyResultValue](Engine::JsonNode reply) {
    if (!onSuccess) return true;
    if (!isOnlyResultValue) {
      onSuccess(reply.ToValue());
    } else if (Engine::JsonNode::Lookup result = reply.Find("result")) {
      onSuccess(result.value.ToValue());
    } else {
      // A reply without "result" still counts as a success, so the callback runs with an empty
      // string value in its place.
      onSuccess(Engine::JsonValue(""));
    }
    return true;
  };
}

void NetworkManager::LogUnreadable(const std::string& what, const Engine::Status& status) {
  Engine::Debug::LogError(what + " : " + status.ToString());
}

Engine::Routine NetworkManager::Exchange(std::shared_ptr<const PostCall> call) {
  // Counts this exchange for as long as its coroutine frame lives. The destructor lowers the count
  // on every co_return, and also when the frame is destroyed while suspended.
  struct InFlight {
    int& count;
    // Pre-increment yields the counter itself, so the reference binds to _postsInFlight and not to
    // a copy.
    explicit InFlight(int& c) : count(++c) {}
    ~InFlight() { --count; }
  } inFlight(_postsInFlight);
  IndicatorHold indicator;
  // Without this the hold stays empty, and the Release calls below are made on that empty hold.
  if (call->useNetworkLoading) indicator = IndicatorHold::Acquire();
  if (Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable) {
    co_await Engine::WaitForSeconds(1);
    indicator.Release();
    Engine::Ref<NetworkManager> self(this);
    // Neither callback of the call runs on this path. The exchange ends here, and a press on retry
    // starts a new one with the same call, provided the manager still exists by then. If the user
    // quits instead, the call has no outcome.
    ShowNetworkErrorPopup([self, call] {
      if (self) self->StartCoroutine(self->Exchange(call));
    });
    co_return;
  }
  const std::string base = API_ENDPOINT();
  const std::string address = base + call->url;
  Engine::WebRequest request = Engine::WebRequest::Post(address, call->query);
  // The token is attached only when the joined address still has the origin of the endpoint. It is
  // read at this point, so a retry carries the token of that moment and not the one from the
  // earlier attempt.
  if (Engine::IsOwnOrigin(address, {base})) request.SetRequestHeader("Authorization", "Bearer " + _accessToken);
  FrameTimeout timer(REQUEST_TIMEOUT_SEC);
  std::optional<Engine::WebResponse> response;
  // The reply is copied into a local of the coroutine frame, which outlives the suspension below;
  // the wait only polls whether it is filled.
  request.Send([&response](const Engine::WebResponse& done) { response = done; });
  co_await Engine::WaitUntil([&] { return response.has_value() || timer.Fired(); });
  // Released before any callback runs, so the indicator does not stay up during the caller's own
  // work.
  indicator.Release();
  // The reply is tested, not the timer: if both come in the same frame, the reply wins.
  if (!response) {
    // The request goes with this routine, which aborts it.
    Engine::Debug::LogError("Network is Timeout.");
    // No HTTP status arrived, so the sink gets 0.
    Fail(*call, 0, "");
    co_return;
  }
  // This judges the HTTP status only; the code inside the envelope is judged in Deliver, which can
  // still end in Fail.
  if (response->ok()) {
    Deliver(*call, response->responseCode, response->text());
    co_return;
  }
  if (Engine::Debug::DetailedTraces()) {
    Engine::Debug::Trace(std::to_string(response->responseCode) + " ERROR 요청 :" + call->url + "\n" +
                         TraceRedaction::Body(response->text()));
  }
  // The body is passed on because an HTTP error may also carry an envelope whose code needs
  // handling.
  Fail(*call, response->responseCode, response->text());
}

// Decides between the reader and Fail for a reply with a good HTTP status. A body that is no
// object, a code other than the success code, and a reader that returns false all end in Fail with
// the same status and body.
void NetworkManager::Deliver(const PostCall& call, long status, std::string_view body) {
  if (Engine::Debug::DetailedTraces())
    Engine::Debug::Trace("요청 :" + call.url + " : \n" + TraceRedaction::Body(body));
  std::optional<Engine::JsonDocument> envelope = ParseObject(body);
  if (!envelope) {
    Engine::Debug::LogError(call.url + " : the reply is not a JSON envelope");
    Fail(call, status, body);
    return;
  }
  const Engine::JsonNode root = envelope->Root();
  std::optional<std::string> code = NetworkManagerAdapters::EnvelopeCode(root);
  // Codes are compared as text. An envelope without a code is not an error here and goes on to the
  // reader.
  if (code && *code != std::to_string(PlimoraDataBaseExtension::kSuccessCode)) {
    Engine::JsonNode::Lookup message = root.Find("message");
    // A missing message, or one that is not a string, is logged as empty text, so String is called
    // on strings only.
    const bool text = message && message.value.is_string();
    Engine::Debug::LogError("[" + *code + "] : " + std::string(text ? message.value.String() : std::string_view()));
    Fail(call, status, body);
    return;
  }
  if (!call.reader(root)) Fail(call, status, body);
}

// Parses the body again, since it is also reached with replies that Deliver never saw.
// HandleErrorCode runs before the callback, so onFailure sees whatever state that handling leaves.
void NetworkManager::Fail(const PostCall& call, long status, std::string_view body) {
  if (std::optional<Engine::JsonDocument> envelope = ParseObject(body)) {
    if (std::optional<std::string> code = NetworkManagerAdapters::EnvelopeCode(envelope->Root())) HandleErrorCode(*code);
  }
  if (call.onFailure) call.onFailure(status, std::string(body));
}

}  // namespace Plimora::Network
