// MiboShopPhoneInfoUI: the shop's phone-information panel, whose two buttons both open the phone
// shop's consultation page (a setting) in the phone's browser. Owned by its GameObject; main thread
// only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Plimora {

class MiboShopPhoneInfoUI : public Engine::Behaviour {
 public:
  static constexpr const char* kNoAddressError = "[MiboShopPhoneInfoUI] the phone shop page is not configured";

  // Set on the template.
  Engine::Ref<Engine::Button> proButton;
  Engine::Ref<Engine::Button> miniButton;

  MiboShopPhoneInfoUI() = default;
  MiboShopPhoneInfoUI(const MiboShopPhoneInfoUI& other) = default;

  void OpenConsultationPage();

  void Start() override;
};

}  // namespace Plimora
