/*
 * Ties both buttons to one handler, which opens the configured address or logs an error when there
 * is none.
 */
#include "plimora/world/MiboShopPhoneInfoUI.h"

#include "engine/core/Log.h"
#include "engine/platform/NativeActivity.h"
#include "plimora/core/AppSettings.h"

namespace Plimora {

void MiboShopPhoneInfoUI::Start() {
  for (const Engine::Ref<Engine::Button>& button : {proButton, miniButton})
    if (button) button->onClick.AddListener([self = Engine::Ref<MiboShopPhoneInfoUI>(this)] {
        if (self) self->OpenConsultationPage();
      });
}

void MiboShopPhoneInfoUI::OpenConsultationPage() {
  // Read at each click, so reloaded settings apply without binding the buttons again.
  const std::string& page = AppSettings::Current().phoneShopPageUrl;
  if (page.empty()) {
    Engine::Debug::LogError(kNoAddressError);
    return;
  }
  Engine::NativeActivity::openURL(page);
}

}  // namespace Plimora
