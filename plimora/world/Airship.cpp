/*
 * Opens the shop page from the current settings, read at each call, so reloaded settings apply to
 * the next click.
 */
#include "plimora/world/Airship.h"

#include "engine/core/Log.h"
#include "engine/platform/NativeActivity.h"
#include "plimora/core/AppSettings.h"

namespace Plimora {

void Airship::OnOpenNQShopURL() {
  const std::string& page = AppSettings::Current().shopPageUrl;
  if (page.empty()) {
    Engine::Debug::LogError(kNoAddressError);
    return;
  }
  Engine::NativeActivity::openURL(page);
}

}  // namespace Plimora
