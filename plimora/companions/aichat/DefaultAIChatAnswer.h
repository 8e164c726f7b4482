// DefaultAIChatAnswer: the guide chat's fixed answers by key (a packaged data asset,
// "DataAssets/DefaultAIChatAnswer" of the default bundle). Held by std::shared_ptr; main thread only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/json/JsonRecord.h"

namespace Plimora {

class DefaultAIChatAnswer : public Engine::DataAsset {
 public:
  static constexpr const char* kPath = "Data/DefaultAIChatAnswer";

  struct Answer {
    std::string question;  // the key
    std::string answer;
  };
  std::vector<Answer> answers;

  static void Register();
  const std::vector<Answer>& Answers() const { return answers; }
  // The answer of the first record whose key is exactly `question`.
  std::optional<std::string> GetAnswer(std::string_view question) const;
};

PLIMORA_JSON_RECORD(DefaultAIChatAnswer::Answer, question, answer)
PLIMORA_JSON_RECORD(DefaultAIChatAnswer, answers)

}  // namespace Plimora
