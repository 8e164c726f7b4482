// WebRequest: one HTTP request of the app: a form, multipart or raw-body POST, or a GET into memory,
// a file, an image or an audio clip, with headers, a time-out, progress and cancellation. The
// transfer runs on the engine's HTTP thread; the outcome (a WebResponse) comes back on the main
// thread, in the frame after it arrived. A body that passes its cap in NetSettings ends the transfer
// there. The caller owns the request; destroying it while it runs aborts it and drops its callback.
// Main thread only.
//
//   Engine::WebForm form;
//   form.AddField("userSeqNo", "42");
//   auto request = Engine::WebRequest::Post(base + "Account/GetLobbyInfo", form);
//   request.SetRequestHeader("Authorization", "Bearer " + token);   // the caller decides (IsOwnOrigin)
//   Engine::WebResponse response = co_await request.SendAsync(cts.Token());
//   if (response.ok()) Parse(response.text());
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioCodec.h"
#include "engine/net/Transfer.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebResponse.h"

namespace Engine {

class WebRequest {
 public:
  // GET into memory.
  static WebRequest Get(std::string url);
  // GET into a file: written under a temporary name in the target's folder and renamed over the
  // target once complete; a failed download leaves the target as it was and no temporary behind.
  static WebRequest GetFile(std::string url, std::filesystem::path target);
  // GET decoded into response().texture (PNG or JPEG); a body that is no image is a DataProcessingError.
  static WebRequest GetTexture(std::string url, bool nonReadable = false);
  // GET decoded into response().audioClip; a body that is not of that format, or does not decode, is a
  // DataProcessingError. The clip is named after the address's file name.
  static WebRequest GetAudioClip(std::string url, AudioFileFormat format);
  // POST of a form: URL-encoded when it holds only text fields, multipart when it holds a file part.
  static WebRequest Post(std::string url, const WebForm& form);
  // POST of a raw body, e.g. JSON with "application/json".
  static WebRequest Post(std::string url, std::string body, std::string contentType);

  WebRequest(WebRequest&& other) noexcept = default;
  WebRequest& operator=(WebRequest&& other) noexcept;
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;
  ~WebRequest();

  const std::string& url() const { return url_; }
  HttpMethod method() const { return method_; }

  // Replaces a header of the same name (names compare without case). A name that is no HTTP token or
  // a value with CR, LF or NUL is refused: the request then fails on Send without being sent.
  void SetRequestHeader(std::string name, std::string value);
  std::optional<std::string> GetRequestHeader(std::string_view name) const;
  // Seconds; 0 or less means NetSettings' default. Every request ends by its time-out at the latest.
  void SetTimeout(double seconds) { timeoutSeconds_ = seconds; }
  double timeout() const;

  // Starts the transfer; onDone runs on the main thread with the outcome. Once per request. Plain http
  // off loopback, an invalid header, or a device without internet reachability end the request as a
  // ConnectionError without sending anything.
  void Send(std::function<void(const WebResponse&)> onDone = {});
  // Starts the transfer and completes with the outcome, whatever its kind. A cancelled token aborts
  // the transfer and fails the task with OperationCanceledException. Once per request.
  Task<WebResponse> SendAsync(CancellationToken token = {});
  // Ends a running transfer as aborted (ConnectionError); the outcome still arrives on the main thread.
  void Abort();

  bool isDone() const;
  // 0 to 1; 1 once done. Download progress stays 0 while the reply's size is unknown.
  float uploadProgress() const;
  float downloadProgress() const;
  std::uint64_t downloadedBytes() const;
  // The outcome once done; InProgress before.
  const WebResponse& response() const;

  // The request for a trace: method, address, headers and form with secrets redacted.
  std::string Describe() const;

  // Requests sent whose outcome has not run on the main thread yet: a test waits for none before
  // it ends, so no awaiting task outlives it.
  static int TEST_InFlight();

 private:
  struct State;
  struct Outcome;
  WebRequest(HttpMethod method, std::string url);
  void Start();
  std::string RefusalReason() const;
  void Release();
  static Task<WebResponse> AwaitOutcome(std::shared_ptr<State> state, CancellationToken token);

  HttpMethod method_;
  std::string url_;
  HeaderList headers_;
  Bytes body_;
  std::filesystem::path file_;
  double timeoutSeconds_ = 0;
  std::string bodySummary_;
  std::string invalidHeader_;
  std::shared_ptr<State> state_;
};

}  // namespace Engine
