// AccountDetailUI: the account detail page inside the settings panel: the logout, asked in a popup
// whose captions sit on the opposite slots (the slot captioned "확인" logs out), and the leave-the-
// service button, which opens the user-cancellation screen from its template. Owned by its
// GameObject; main thread only.
#pragma once

#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/ui/PlimoraUICommonPopup.h"

namespace Plimora {

class AccountDetailUI : public Engine::Behaviour {
 public:
  static constexpr const char* kCancellationBlueprint = "_Local/Blueprints/UI/Canvas/UserCancellationUI";

  AccountDetailUI() = default;
  AccountDetailUI(const AccountDetailUI& other) : Engine::Behaviour(other) {}

  // The popup of the logout question, or null (logged) without a popup canvas.
  UI::PlimoraUICommonPopup* OnClickLogoutBtn();
  // The logout of the callback client, with the full clean-up back to the start scene.
  void Logout();

  // The page's logout and leave buttons under root, which the caller has given this component.
  static void BuildInto(Engine::GameObject& root, AccountDetailUI* page);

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
