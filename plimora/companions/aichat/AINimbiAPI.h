// AINimbiAPI: the client of the guide mascot's AI chat server: open a thread on a topic, ask in it,
// close it. Each call is one JSON POST (UTF-8, "Content-Type" "application/json", no credential) to
// the configured base address, bounded by 600 s of frame time; nothing is retried and no state is
// kept between calls. Failures are logged with the prefix "[AINimbiAPI] " and come back as an error
// status; a reply whose result is not "OK" is returned like any other. Static; main thread only.
//
//   Engine::Result<AINimbiAPI::ResOpen> open = co_await AINimbiAPI::Open("TOPIC_ROADNAMEADDRESS");
//   auto reply = co_await AINimbiAPI::Ask(open->threadId, "도로명주소가 뭐야?");
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Result.h"
#include "engine/json/JsonRecord.h"

namespace Plimora {

class AINimbiAPI {
 public:
  static constexpr const char* OK = "OK";
  static constexpr double timeout = 600.0;
  static constexpr const char* kTimeoutMessage = "[AINimbiAPI] Network is Timeout.";

  struct ResBase {
    std::string result;
    std::string threadId;
  };
  struct ResOpen : ResBase {
    std::string topicId;
  };
  struct ResAsk : ResBase {
    float elapsed = 0;
    std::string userMessage;
    std::string response;
  };

  // Members in the order written; an absent value is written as null.
  using FormFields = std::vector<std::pair<std::string, std::optional<std::string>>>;

  // The server's base address, ending in "/" (a setting).
  static std::string BASE_URL();

  static Engine::Task<Engine::Result<ResOpen>> Open(std::optional<std::string> topicId);
  static Engine::Task<Engine::Result<ResAsk>> Ask(std::optional<std::string> threadId,
                                                  std::optional<std::string> userMessage);
  static Engine::Task<Engine::Result<ResBase>> Close(std::optional<std::string> threadId);

  template <class T>
  static Engine::Task<Engine::Result<T>> Post(std::string requestURL, FormFields formFields);
  // Debug builds only: "formFields : { "key":"value", ... }".
  static void LogFormFields(const FormFields& formFields);
  // The body as sent: one flat JSON object, members in order.
  static std::string Serialize(const FormFields& formFields);

 private:
  // The reply text, or the failure already logged.
  static Engine::Task<Engine::Result<std::string>> Send(std::string requestURL, FormFields formFields);
  template <class T>
  static Engine::Result<T> Parse(const std::string& requestURL, std::string_view text);
  static void LogParseFailure(const std::string& requestURL, const Engine::Status& status);
};

PLIMORA_JSON_RECORD(AINimbiAPI::ResBase, result, threadId)
PLIMORA_JSON_RECORD_DERIVED(AINimbiAPI::ResOpen, AINimbiAPI::ResBase, topicId)
PLIMORA_JSON_RECORD_DERIVED(AINimbiAPI::ResAsk, AINimbiAPI::ResBase, elapsed, userMessage, response)

}  // namespace Plimora
