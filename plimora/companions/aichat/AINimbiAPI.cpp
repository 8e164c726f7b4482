/*
 * Turns each call into a JSON POST and its reply into a typed record. Open, Ask and Close name the
 * address and the fields, Post awaits Send for the reply text, and Parse reads that into the
 * record. Send and Parse log their own failures, so Post just passes a status on. A caller carries
 * the threadId from Open's reply to the later calls itself.
 */
#include "plimora/companions/aichat/AINimbiAPI.h"

#include "engine/async/TaskErrors.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonWriter.h"
#include "engine/net/WebRequest.h"
#include "plimora/backend/FrameTimeout.h"
#include "plimora/core/AppSettings.h"

namespace Plimora {

namespace {

constexpr const char* kAINimbiLogPrefix = "[AINimbiAPI] ";

Engine::Status AINimbiFailure(const std::string& requestURL, const std::string& message) {
  const std::string line = kAINimbiLogPrefix + requestURL + " : " + message;
  Engine::Debug::LogError(line);
  return Engine::Status(Engine::StatusCode::Unavailable, line);
}

}  // namespace

std::string AINimbiAPI::BASE_URL() { return AppSettings::Current().aiNimbiBaseUrl; }

Engine::Task<Engine::Result<AINimbiAPI::ResOpen>> AINimbiAPI::Open(std::optional<std::string> topicId) {
  return Post<ResOpen>(BASE_URL() + "open", {{"topicId", std::move(topicId)}});
}

Engine::Task<Engine::Result<AINimbiAPI::ResAsk>> AINimbiAPI::Ask(std::optional<std::string> threadId,
                                                                 std::optional<std::string> userMessage) {
  return Post<ResAsk>(BASE_URL() + "ask", {{"threadId", std::move(threadId)}, {"userMessage", std::move(userMessage)}});
}

Engine::Task<Engine::Result<AINimbiAPI::ResBase>> AINimbiAPI::Close(std::optional<std::string> threadId) {
  return Post<ResBase>(BASE_URL() + "close", {{"threadId", std::move(threadId)}});
}

// Arguments are taken by value because the coroutine can outlive the expression in Open, Ask or
// Close that made them. The address is copied into Send, not moved, as Parse still needs it.
template <class T>
Engine::Task<Engine::Result<T>> AINimbiAPI::Post(std::string requestURL, FormFields formFields) {
  Engine::Result<std::string> text = co_await Send(requestURL, std::move(formFields));
  if (!text) co_return text.status();
  co_return Parse<T>(requestURL, *text);
}

template <class T>
Engine::Result<T> AINimbiAPI::Parse(const std::string& requestURL, std::string_view text) {
  Engine::Result<T> reply = Engine::Json::FromJson<T>(text);
  if (!reply) LogParseFailure(requestURL, reply.status());
  return reply;
}

// Wanted for the log line alone: the Unavailable status built on the way is dropped, and Parse
// returns the JSON reader's own status.
void AINimbiAPI::LogParseFailure(const std::string& requestURL, const Engine::Status& status) {
  (void)AINimbiFailure(requestURL, status.ToString());
}

Engine::Task<Engine::Result<std::string>> AINimbiAPI::Send(std::string requestURL, FormFields formFields) {
  LogFormFields(formFields);
  Network::FrameTimeout timer(timeout);
  // An address without a scheme stops here, before a request is made.
  if (requestURL.find("://") == std::string::npos)
    co_return AINimbiFailure(requestURL, "no AI chat server is configured");
  Engine::WebRequest request = Engine::WebRequest::Post(requestURL, Serialize(formFields), "application/json");
  // The frame-time bound is the one that counts; this only ends a transfer the app cannot end itself.
  request.SetTimeout(timeout);
  // Stays empty when the timer's token cancels the transfer, which is how a timeout is told from a
  // reply that carries an error.
  std::optional<Engine::WebResponse> response;
  try {
    response = co_await request.SendAsync(timer.Token());
  } catch (const Engine::OperationCanceledException&) {
  }
  if (!response) {
    Engine::Debug::LogError(kTimeoutMessage);
    co_return Engine::Status(Engine::StatusCode::Timeout, kTimeoutMessage);
  }
  if (Engine::Debug::DetailedTraces()) Engine::Debug::Trace(kAINimbiLogPrefix + requestURL + " : " + std::string(response->text()));
  if (!response->ok()) {
    std::string message = response->error;
    // With code 0 there is no HTTP status to show and the error stands alone; a 500 puts "HTTP 500
    // " in front of it.
    if (response->responseCode != 0) message = "HTTP " + std::to_string(response->responseCode) + " " + message;
    co_return AINimbiFailure(requestURL, message);
  }
  co_return std::string(response->text());
}

std::string AINimbiAPI::Serialize(const FormFields& formFields) {
  std::string out = "{";
  for (const auto& [key, value] : formFields) {
    // A length above 1 means a member already follows the opening brace, so a comma is due. No
    // fields at all give "{}".
    if (out.size() > 1) out += ',';
    Engine::JsonWriter::WriteString(key, out);
    out += ':';
    if (value)
      Engine::JsonWriter::WriteString(*value, out);
    else
      out += "null";
  }
  out += '}';
  return out;
}

// Meant for reading, not a copy of the body: values are not escaped, an absent one shows as ""
// where Serialize writes null, and a comma follows the last field too.
void AINimbiAPI::LogFormFields(const FormFields& formFields) {
  if (!Engine::Debug::DetailedTraces()) return;
  std::string line = "formFields : { ";
  for (const auto& [key, value] : formFields)
    line += "\"" + key + "\":\"" + value.value_or("") + "\",";
  line += "}";
  Engine::Debug::Trace(line);
}

// Post's body is in this .cpp, so a further reply type needs its own instantiation here before
// other files can link to it.
template Engine::Task<Engine::Result<AINimbiAPI::ResOpen>> AINimbiAPI::Post<AINimbiAPI::ResOpen>(std::string,
                                                                                                   FormFields);
template Engine::Task<Engine::Result<AINimbiAPI::ResAsk>> AINimbiAPI::Post<AINimbiAPI::ResAsk>(std::string, FormFields);
template Engine::Task<Engine::Result<AINimbiAPI::ResBase>> AINimbiAPI::Post<AINimbiAPI::ResBase>(std::string,
                                                                                                   FormFields);

}  // namespace Plimora
