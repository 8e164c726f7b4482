// PasswordChecks: the proof every password-guarded account change starts with: the typed password
// is verified for the change's usage code, then the backend is asked whether that proof holds; a
// refusal is shown on the password input's info line. Static; main thread only.
//
//   if (!co_await PasswordChecks::Prove(input, Network::UsageCodes::UpdatePassword)) co_return;
#pragma once

#include "engine/async/Task.h"
#include "plimora/backend/UsageCodes.h"
#include "plimora/ui/PlimoraTextInputUI_Rich.h"

namespace Plimora {

class PasswordChecks {
 public:
  // True when both checks pass. The input must outlive the await (callers hold their page by Ref
  // and stop when it is gone).
  static Engine::Task<bool> Prove(UI::PlimoraTextInputUI_Rich* input, Network::UsageCodes usageCode);
};

}  // namespace Plimora
