/*
 * Offers canned answers as a registered data asset.
 */
#include "plimora/companions/aichat/DefaultAIChatAnswer.h"

#include "engine/assets/DataAssetTypes.h"

namespace Plimora {

void DefaultAIChatAnswer::Register() { Engine::DataAssetTypes::Register<DefaultAIChatAnswer>("DefaultAIChatAnswer"); }

// Only an exact match counts; among duplicate questions the first entry wins.
std::optional<std::string> DefaultAIChatAnswer::GetAnswer(std::string_view question) const {
  for (const Answer& a : answers)
    if (a.question == question) return a.answer;
  return std::nullopt;
}

}  // namespace Plimora
