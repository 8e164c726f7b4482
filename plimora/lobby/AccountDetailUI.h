// AccountDetailUI: the account detail page inside the settings panel. So far the page the settings
// show and hide and its leave-the-service button, which opens the user-cancellation screen from its
// template; the rest comes with the account screens' own work. Owned by its GameObject; main
// thread only.
#pragma once

#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"

namespace Plimora {

class AccountDetailUI : public Engine::Behaviour {
 public:
  static constexpr const char* kCancellationBlueprint = "_Local/Blueprints/UI/Canvas/UserCancellationUI";

  AccountDetailUI() = default;
  AccountDetailUI(const AccountDetailUI& other) : Engine::Behaviour(other) {}

  // The withdrawal screen, or null (logged) while its template is not registered.
  Engine::GameObject* OnClickLeavePlimoraButton() {
    Engine::GameObject* blueprint = Engine::Blueprints::Get(kCancellationBlueprint);
    if (!blueprint) {
      Engine::Debug::LogWarning(std::string("[AccountDetailUI] no template ") + kCancellationBlueprint);
      return nullptr;
    }
    return Engine::Instantiate(blueprint);
  }
};

}  // namespace Plimora
