/*
 * Answers open, ask and close requests for chat threads with prepared replies. Open issues a
 * thread id that Ask and Close need, and Close ends it; an id that is not open gives NO_THREAD.
 * The open ids, the answers and the counter are shared by the handlers, so they are used under one
 * mutex, taken after the body has been parsed.
 */
#include "apps/devbackend/AINimbiChatService.h"

#include <optional>

namespace Plimora::Dev {

namespace {

// The body's member as text; absent for a missing member, null or another kind.
std::optional<std::string> AINimbiMember(const nlohmann::ordered_json& body, const char* key) {
  auto it = body.find(key);
  if (it == body.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

std::optional<nlohmann::ordered_json> AINimbiBody(const RecordedRequest& request) {
  // The last argument turns exceptions off, so bad JSON comes back as a discarded value. Valid
  // JSON that is an array or a bare number is refused too.
  nlohmann::ordered_json body = nlohmann::ordered_json::parse(request.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) return std::nullopt;
  return body;
}

Reply AINimbiNotJson() { return Reply::Raw("the body is no JSON object", "text/plain; charset=utf-8", 400); }

}  // namespace

void AINimbiChatService::SetAnswer(std::string question, std::string answer) {
  std::lock_guard lock(mutex_);
  answers_[std::move(question)] = std::move(answer);
}

void AINimbiChatService::Install(DevBackend& backend, std::string_view prefix) {
  const std::string base(prefix);
  // Each handler holds a shared pointer, so the service lives as long as its handlers do. The
  // object must already be owned by a shared_ptr when Install runs.
  auto self = shared_from_this();
  backend.Handle(base + "open", [self](const RecordedRequest& r) { return self->Open(r); });
  backend.Handle(base + "ask", [self](const RecordedRequest& r) { return self->Ask(r); });
  backend.Handle(base + "close", [self](const RecordedRequest& r) { return self->Close(r); });
}

Reply AINimbiChatService::Open(const RecordedRequest& request) {
  std::optional<nlohmann::ordered_json> body = AINimbiBody(request);
  if (!body) return AINimbiNotJson();
  std::lock_guard lock(mutex_);
  // The counter only goes up, so a closed thread's id is not given out again.
  const std::string thread = "thread-" + std::to_string(nextThread_++);
  open_.insert(thread);
  return Reply::Document({{"result", "OK"}, {"threadId", thread}, {"topicId", AINimbiMember(*body, "topicId").value_or("")}});
}

Reply AINimbiChatService::Ask(const RecordedRequest& request) {
  std::optional<nlohmann::ordered_json> body = AINimbiBody(request);
  if (!body) return AINimbiNotJson();
  // A missing id becomes empty text, which is never an open thread, so it ends in NO_THREAD.
  const std::string thread = AINimbiMember(*body, "threadId").value_or("");
  const std::string question = AINimbiMember(*body, "userMessage").value_or("");
  std::lock_guard lock(mutex_);
  if (!open_.contains(thread)) return Reply::Document({{"result", "NO_THREAD"}, {"threadId", thread}});
  auto it = answers_.find(question);
  // Built while the lock is held, since the iterator points into answers_. A question without a
  // set answer is echoed: "hi" gets "hi".
  return Reply::Document({{"result", "OK"},
                          {"threadId", thread},
                          {"elapsed", 0.25},
                          {"userMessage", question},
                          {"response", it != answers_.end() ? it->second : question}});
}

Reply AINimbiChatService::Close(const RecordedRequest& request) {
  std::optional<nlohmann::ordered_json> body = AINimbiBody(request);
  if (!body) return AINimbiNotJson();
  const std::string thread = AINimbiMember(*body, "threadId").value_or("");
  std::lock_guard lock(mutex_);
  // Erasing an id that is not there removes 0 entries, so closing a thread twice gives NO_THREAD
  // the second time.
  const bool wasOpen = open_.erase(thread) > 0;
  return Reply::Document({{"result", wasOpen ? "OK" : "NO_THREAD"}, {"threadId", thread}});
}

std::set<std::string> AINimbiChatService::OpenThreads() const {
  std::lock_guard lock(mutex_);
  return open_;
}

}  // namespace Plimora::Dev
