// PlimoraMCoinRewardPopup: the managed coin reward popup, requested from the UI manager by the name
// "PlimoraUIMCoinRewardPopup": shows the reward text and an optional warning, closes itself
// DESTROY_DELAY milliseconds later, and Init completes once it has closed. Owned by its GameObject on
// the popup canvas; main thread only.
//
//   co_await popup->Init("광고 보상\n<b>100 W코인</b>", "");
#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/ui/PlimoraUIPopupBase.h"

namespace Plimora {

class PlimoraMCoinRewardPopup : public UI::PlimoraUIPopupBase {
 public:
  static constexpr const char* kPopupName = "PlimoraUIMCoinRewardPopup";
  static constexpr int DESTROY_DELAY = 4000;

  // Part set on the template.
  Engine::Ref<Engine::Text> _warning;

  PlimoraMCoinRewardPopup() = default;
  PlimoraMCoinRewardPopup(const PlimoraMCoinRewardPopup& other) = default;

  static void BuildTemplate(Engine::GameObject& root);

  Engine::Task<> Init(std::string text, std::string warning);
};

}  // namespace Plimora
