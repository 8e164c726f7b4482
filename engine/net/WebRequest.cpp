/*
 * Sends an HTTP request through the worker and brings its outcome back to a callback or an
 * awaiting coroutine on the main thread. Both ways of sending go through Start, which either
 * queues a refusal or hands a Transfer with its Delivery to HttpWorker. Delivery carries the
 * response to the main thread, where State::Complete decodes it, stores it and wakes whoever
 * waits. The request and an awaiting frame share the State, while Delivery holds it weakly, so an
 * outcome that nobody can receive any more is dropped. A reset raises the generation, which makes
 * late deliveries void, and ends the awaited requests itself.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <coroutine>
#include <unordered_map>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/net/BodyDecoder.h"
#include "engine/net/HttpHeaders.h"
#include "engine/net/HttpWorker.h"
#include "engine/net/NetSettings.h"
#include "engine/net/Redaction.h"
#include "engine/net/Url.h"

namespace Engine {

// The part of a request that can outlive the WebRequest object: an awaiting frame holds it too. It
// moves one way, from unsent to sent to done, and is never reused for a second send.
struct WebRequest::State {
  // Null until Start creates it, and it stays null for a refused request, which is why its users
  // test it first.
  std::shared_ptr<Transfer> transfer;
  // Images and clips are engine objects, so they are decoded here on the main thread.
  std::function<void(WebResponse&)> decode;
  std::function<void(const WebResponse&)> onDone;
  std::coroutine_handle<> waiter;
  WebResponse response;
  bool sent = false;
  bool done = false;
  // Set before the abort is asked for, so that AwaitOutcome can tell a token's cancellation from a
  // plain Abort call.
  bool cancelledByToken = false;
  bool endedByReset = false;

  // The first outcome wins; a later one finds done set and changes nothing. Decoding comes before
  // the response is stored, since it may turn a success into an error, and done is set before
  // anyone is told, so that a callback asking the request sees it finished. The caller must hold a
  // shared_ptr to this state throughout, because the callback may destroy the request and the
  // waiter is read after that.
  void Complete(WebResponse outcome) {
    if (done) return;
    if (decode && outcome.ok()) decode(outcome);
    response = std::move(outcome);
    done = true;
    // The slot is emptied before the call, so the callback runs once and its captures are freed as
    // soon as it returns.
    if (auto callback = std::exchange(onDone, nullptr)) callback(response);
    if (auto resume = std::exchange(waiter, {})) resume.resume();
  }
};

// Holds a plain pointer: g++ 12 destroys a braced awaiter temporary twice, which a shared_ptr
// member would not survive. The awaiting frame keeps the state alive.
struct WebRequest::Outcome {
  State* state;
  bool await_ready() const noexcept { return state->done; }
  // There is room for one waiter only, which is enough because a request can be sent just once.
  void await_suspend(std::coroutine_handle<> h) noexcept { state->waiter = h; }
  // Returns a copy, so response() on the request still holds the outcome after the await.
  WebResponse await_resume() const { return state->response; }
};

namespace {

// Outcomes of requests made before a test reset belong to a finished test and are dropped.
std::uint64_t& Generation() {
  static std::uint64_t generation = 0;
  return generation;
}

// Requests a task awaits. A reset or shutdown ends them at once, cancelled, as it ends the frame
// waits: a dropped outcome would leave the awaiting frames suspended for good. Main thread only.
// Keyed by the state's address; a frame destroyed while it waited leaves an expired entry behind.
struct AwaitedRequest {
  std::weak_ptr<void> alive;
  std::function<void()> end;
};

std::unordered_map<const void*, AwaitedRequest>& Awaited() {
  static std::unordered_map<const void*, AwaitedRequest> awaited;
  return awaited;
}

void EndAwaited() {
  std::unordered_map<const void*, AwaitedRequest> left;
  // The map is swapped out before the loop because end() resumes frames, and a resumed frame may
  // send and await a new request. That adds to the fresh map and leaves the iteration here
  // undisturbed. Entries whose state is gone fail the lock and are skipped.
  left.swap(Awaited());
  for (auto& [key, request] : left)
    if (std::shared_ptr<void> alive = request.alive.lock()) request.end();
}

// The static's initialiser runs once, so the hooks are added on the first send and not again.
void EnsureHooks() {
  static bool hooked = [] {
    AddResetHook([] {
      // The generation rises first, so outcomes already queued, and those the abort brings in, are
      // dropped when they run. Requests sent with a callback therefore end silently on a reset;
      // only awaited ones are completed, by the last step.
      ++Generation();
      HttpWorker::Instance().AbortAll();
      EndAwaited();
    });
    AddShutdownHook(EndAwaited);
    return true;
  }();
  (void)hooked;
}


std::atomic<int>& InFlight() {
  static std::atomic<int> count{0};
  return count;
}

// Held by a request's hand-over until its outcome has run on the main thread (or was dropped).
std::shared_ptr<void> InFlightMark() {
  ++InFlight();
  // A shared_ptr runs its deleter even when the pointer it holds is null, so the count falls
  // exactly once, when the last owner lets go.
  return std::shared_ptr<void>(nullptr, [](void*) { --InFlight(); });
}

// The outcome on its way to the main thread. Made and freed there; the transfer thread fills it and
// hands it to the main-thread queue, which owns it from then on, so the hand-over neither allocates
// on that thread nor leaves the main thread to free into its heap while it works.
template <class State>
class Delivery final : public TransferSink, public MainThread::Action {
 public:
  // State is a template parameter because WebRequest::State is private and cannot be named here;
  // Start, a member, supplies it. The generation is the one at the time of sending, to be compared
  // when the outcome runs.
  explicit Delivery(const std::shared_ptr<State>& state) : state_(state), generation_(Generation()) {}

  void Deliver(std::unique_ptr<TransferSink> self, WebResponse response) override {
    // Stored before the post: once queued, this object may be run and freed on the main thread at
    // any moment, so nothing here may touch it afterwards. self owns this very object, which makes
    // the downcast valid and passes the ownership on to the queue.
    outcome_ = std::move(response);
    MainThread::Post(std::unique_ptr<Delivery>(static_cast<Delivery*>(self.release())));
  }

  void Run() override {
    if (generation_ != Generation()) return;
    // The lock keeps the state alive until Complete returns, and fails if the request was
    // destroyed with no frame awaiting it.
    if (auto s = state_.lock()) s->Complete(std::move(outcome_));
  }

 private:
  std::weak_ptr<State> state_;
  std::uint64_t generation_;
  std::shared_ptr<void> mark_ = InFlightMark();
  WebResponse outcome_;
};

// A request loop sends to one address again and again, and the verdict depends on the address alone:
// the last one allowed is kept, which spares each request a full parse. Main thread only.
Status CheckTransportAllowedKept(const std::string& url) {
  static std::string lastAllowed;
  // An empty address never matches, as lastAllowed starts out empty. Refusals are not kept, so a
  // refused address is checked again each time.
  if (!lastAllowed.empty() && url == lastAllowed) return {};
  Status allowed = CheckTransportAllowed(url);
  if (allowed.ok()) lastAllowed = url;
  return allowed;
}

// 50 of 200 gives 0.25 and 250 of 200 is held at 1. An unknown total, zero or negative, gives 0
// instead of a division by zero.
float Ratio(std::int64_t now, std::int64_t total) {
  return total > 0 ? std::clamp(static_cast<float>(static_cast<double>(now) / total), 0.0f, 1.0f) : 0.0f;
}

Task<WebResponse> Failed(std::exception_ptr error) {
  std::rethrow_exception(error);
  // Never reached, but a co_return is what makes this function a coroutine, so the exception ends
  // up in the task and is not thrown at the caller of SendAsync.
  co_return WebResponse{};
}

}  // namespace

WebRequest::WebRequest(HttpMethod method, std::string url)
    : method_(method), url_(std::move(url)), state_(std::make_shared<State>()) {}

WebRequest WebRequest::Get(std::string url) { return WebRequest(HttpMethod::Get, std::move(url)); }

WebRequest WebRequest::GetFile(std::string url, std::filesystem::path target) {
  WebRequest request(HttpMethod::Get, std::move(url));
  request.file_ = std::move(target);
  return request;
}

WebRequest WebRequest::GetTexture(std::string url, bool nonReadable) {
  WebRequest request(HttpMethod::Get, std::move(url));
  request.state_->decode = [nonReadable](WebResponse& r) { BodyDecoder::DecodeTexture(r, nonReadable); };
  return request;
}

WebRequest WebRequest::GetAudioClip(std::string url, AudioFileFormat format) {
  WebRequest request(HttpMethod::Get, std::move(url));
  // Cuts off the query or fragment before taking the stem: "files/answer.wav?v=1" gives "answer".
  // Without either, find_first_of returns npos and the whole address is used.
  std::string name = std::filesystem::path(request.url_.substr(0, request.url_.find_first_of("?#"))).stem().string();
  request.state_->decode = [format, name](WebResponse& r) { BodyDecoder::DecodeAudioClip(r, format, name); };
  return request;
}

WebRequest WebRequest::Post(std::string url, const WebForm& form) {
  WebRequest request(HttpMethod::Post, std::move(url));
  if (form.HasFiles()) {
    std::string boundary = form.MakeBoundary();
    request.body_ = form.Multipart(boundary);
    // Must name the same boundary the body was built with, or the receiver cannot find the parts.
    request.SetRequestHeader("Content-Type", "multipart/form-data; boundary=" + boundary);
  } else {
    std::string encoded = form.UrlEncoded();
    request.body_.assign(encoded.begin(), encoded.end());
    request.SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
  }
  // The form is not kept, and the body is moved away on sending, so the text for traces is made
  // now.
  request.bodySummary_ = Redaction::Form(form);
  return request;
}

WebRequest WebRequest::Post(std::string url, std::string body, std::string contentType) {
  WebRequest request(HttpMethod::Post, std::move(url));
  // Holds only the type and the size, so the body's content never reaches Describe. Built before
  // contentType is moved away below.
  request.bodySummary_ = contentType + ", " + std::to_string(body.size()) + " bytes";
  request.body_.assign(body.begin(), body.end());
  if (!contentType.empty()) request.SetRequestHeader("Content-Type", std::move(contentType));
  return request;
}

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
  if (this == &other) return *this;
  // A transfer still running for the old request is aborted before its state is replaced. The
  // source is left with a null state_, so later calls on it see no request.
  Release();
  method_ = other.method_;
  url_ = std::move(other.url_);
  headers_ = std::move(other.headers_);
  body_ = std::move(other.body_);
  file_ = std::move(other.file_);
  timeoutSeconds_ = other.timeoutSeconds_;
  bodySummary_ = std::move(other.bodySummary_);
  invalidHeader_ = std::move(other.invalidHeader_);
  state_ = std::move(other.state_);
  return *this;
}

WebRequest::~WebRequest() { Release(); }

void WebRequest::Release() {
  if (!state_ || !state_->sent || state_->done) return;
  // A callback may point into whoever dropped the request; an awaiting task still hears the abort.
  state_->onDone = nullptr;
  // A refused request has no transfer, though its outcome may still be queued.
  if (state_->transfer) HttpWorker::Instance().Abort(state_->transfer);
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
  if (!HttpHeaders::IsValidName(name) || !HttpHeaders::IsValidValue(value)) {
    // A name that fails even the check for values is replaced by a placeholder, so its raw
    // characters stay out of the log and the error text. Setting a valid header later does not
    // clear this.
    invalidHeader_ = HttpHeaders::IsValidValue(name) ? name : "(unprintable name)";
    Debug::LogError("[WebRequest] refused request header \"" + invalidHeader_ + "\" for " + Redaction::Url(url_));
    return;
  }
  auto same = std::find_if(headers_.begin(), headers_.end(),
                           [&](const auto& h) { return HttpHeaders::SameName(h.first, name); });
  if (same != headers_.end()) {
    same->second = std::move(value);
  } else {
    headers_.emplace_back(std::move(name), std::move(value));
  }
}

std::optional<std::string> WebRequest::GetRequestHeader(std::string_view name) const {
  for (const auto& [key, value] : headers_)
    if (HttpHeaders::SameName(key, name)) return value;
  return std::nullopt;
}

double WebRequest::timeout() const {
  return timeoutSeconds_ > 0 ? timeoutSeconds_ : NetSettings::Current().defaultTimeoutSeconds;
}

void WebRequest::Send(std::function<void(const WebResponse&)> onDone) {
  if (!state_ || state_->sent) {
    Debug::Assert(false, "[WebRequest] Send on a request already sent: " + Describe());
    return;
  }
  // Set before Start, so the callback is in place whenever the outcome comes.
  state_->onDone = std::move(onDone);
  Start();
}

Task<WebResponse> WebRequest::SendAsync(CancellationToken token) {
  if (!state_ || state_->sent) {
    Debug::Assert(false, "[WebRequest] SendAsync on a request already sent: " + Describe());
    return Failed(std::make_exception_ptr(std::logic_error("request already sent")));
  }
  // Checked before Start: a token cancelled beforehand sends nothing and leaves the request
  // unsent, so it can still be sent later.
  if (token.IsCancellationRequested()) return Failed(std::make_exception_ptr(OperationCanceledException()));
  Start();
  // The frame gets its own share of the state, so it still receives the outcome if the WebRequest
  // is destroyed while it waits.
  return AwaitOutcome(state_, std::move(token));
}

Task<WebResponse> WebRequest::AwaitOutcome(std::shared_ptr<State> state, CancellationToken token) {
  // The token holds the state weakly and only asks for an abort. The frame is not resumed here; it
  // wakes when the aborted outcome arrives by the usual delivery.
  CancellationRegistration registration = token.Register([weak = std::weak_ptr<State>(state)] {
    auto s = weak.lock();
    if (!s || s->done) return;
    s->cancelledByToken = true;
    if (s->transfer) HttpWorker::Instance().Abort(s->transfer);
  });
  if (!state->done) {
    // Overwrites an expired entry if a new state was given the address of an old one. The plain
    // pointer in the callback holds because EndAwaited locks the state before calling it.
    Awaited().insert_or_assign(state.get(), AwaitedRequest{state, [s = state.get()] {
                           s->endedByReset = true;
                           WebResponse ended;
                           ended.result = WebRequestResult::ConnectionError;
                           ended.aborted = true;
                           s->Complete(std::move(ended));
                         }});
  }
  WebResponse response = co_await Outcome{state.get()};
  registration.Dispose();
  // After a reset the entry has already left with the swapped-out map.
  if (!state->endedByReset) Awaited().erase(state.get());
  // The token counts only if the transfer really ended as aborted: a cancel that came after the
  // reply had arrived still returns that reply. An abort through Abort() is returned as a response
  // and does not throw.
  if (state->endedByReset || (state->cancelledByToken && response.aborted)) throw OperationCanceledException();
  co_return response;
}

int WebRequest::TEST_InFlight() { return InFlight(); }

void WebRequest::Abort() {
  if (state_ && state_->sent && !state_->done && state_->transfer) HttpWorker::Instance().Abort(state_->transfer);
}

void WebRequest::Start() {
  Debug::Assert(MainThread::IsMainThread(), "[WebRequest] requests are sent from the main thread");
  EnsureHooks();
  state_->sent = true;
  // Counts as in flight from here on, for refused requests too.
  auto delivery = std::make_unique<Delivery<State>>(state_);
  if (std::string reason = RefusalReason(); !reason.empty()) {
    if (Debug::DetailedTraces()) Debug::Trace("[WebRequest] not sent: " + Describe() + ": " + reason);
    WebResponse refused;
    refused.result = WebRequestResult::ConnectionError;
    refused.error = std::move(reason);
    // A refusal takes the same path through the main-thread queue as a real outcome, so callers
    // handle both alike. The plain pointer is taken first because the call moves the unique_ptr it
    // would otherwise go through.
    TransferSink* sink = delivery.get();
    sink->Deliver(std::move(delivery), std::move(refused));
    return;
  }
  TransferSpec spec;
  spec.method = method_;
  spec.url = url_;
  spec.headers = headers_;
  // Moved because a request is sent only once; the address, headers and file path are copied,
  // since Describe still reads them.
  spec.body = std::move(body_);
  spec.file = file_;
  // 1.5 seconds gives 1500. A tiny time-out such as 0.0001 would round to 0 and is raised to 1 ms.
  spec.timeoutMs = std::max(1L, std::lround(timeout() * 1000));
  spec.caFolder = NetSettings::Current().caFolder;
  spec.maxBodyBytes = NetSettings::Current().maxBodyBytes;
  spec.maxFileBytes = NetSettings::Current().maxFileBytes;
  if (Debug::DetailedTraces()) Debug::Trace("[WebRequest] " + Describe());
  // Stored in the state before the worker starts, so Abort and the progress getters can reach it
  // from the first moment.
  state_->transfer = std::make_shared<Transfer>(std::move(spec), std::move(delivery));
  HttpWorker::Instance().Start(state_->transfer);
}

// The first reason found wins, and an empty string means the request may go out. The address is
// judged before reachability, so a disallowed one is reported as such even when the device is
// offline.
std::string WebRequest::RefusalReason() const {
  if (!invalidHeader_.empty()) return "Refused before sending: invalid request header \"" + invalidHeader_ + "\"";
  if (Status allowed = CheckTransportAllowedKept(url_); !allowed.ok())
    return "Refused before sending: " + allowed.message();
  if (Application::internetReachability() == NetworkReachability::NotReachable)
    return "Refused before sending: the device has no internet connection";
  return {};
}

bool WebRequest::isDone() const { return state_ && state_->done; }

float WebRequest::uploadProgress() const {
  // Any outcome counts as done, so a failed or refused request reports 1 as well.
  if (isDone()) return 1;
  if (!state_ || !state_->transfer) return 0;
  TransferProgress p = state_->transfer->progress();
  return Ratio(p.uploaded, p.uploadTotal);
}

float WebRequest::downloadProgress() const {
  if (isDone()) return 1;
  if (!state_ || !state_->transfer) return 0;
  TransferProgress p = state_->transfer->progress();
  return Ratio(p.downloaded, p.downloadTotal);
}

std::uint64_t WebRequest::downloadedBytes() const {
  if (!state_ || !state_->transfer) return 0;
  // A negative count is raised to 0 before the cast, as -1 would become a huge unsigned number.
  return static_cast<std::uint64_t>(std::max<std::int64_t>(0, state_->transfer->progress().downloaded));
}

const WebResponse& WebRequest::response() const {
  // Gives a moved-from request something to refer to. Otherwise the reference points into the
  // state and lasts only as long as that does.
  static const WebResponse kNone;
  return state_ ? state_->response : kNone;
}

std::string WebRequest::Describe() const {
  std::string text = (method_ == HttpMethod::Get ? "GET " : "POST ") + Redaction::Url(url_);
  if (!headers_.empty()) text += " headers [" + Redaction::Headers(headers_) + "]";
  if (!bodySummary_.empty()) text += " body [" + bodySummary_ + "]";
  if (!file_.empty()) text += " to " + file_.string();
  return text;
}

}  // namespace Engine
