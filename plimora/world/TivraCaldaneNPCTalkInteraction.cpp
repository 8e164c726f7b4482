/*
 * Opens the configured page on confirm, provided the last dialog handed out was the page dialog
 * and the address isn't empty.
 */
#include "plimora/world/TivraCaldaneNPCTalkInteraction.h"

#include "engine/platform/NativeActivity.h"
#include "plimora/core/AppSettings.h"

namespace Plimora {

void TivraCaldaneNPCTalkInteraction::ConfirmAction() {
  const std::string& page = AppSettings::Current().brandPageUrl;
  if (_shown && _shown->name() == kPageDialog && !page.empty()) Engine::NativeActivity::openURL(page);
}

}  // namespace Plimora
