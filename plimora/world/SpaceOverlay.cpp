/*
 * Asks the UI manager for the overlay screen when the component starts.
 */
#include "plimora/world/SpaceOverlay.h"

#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/ScreenUIManager.h"

namespace Plimora {

void SpaceOverlay::Start() { UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(true); }

}  // namespace Plimora
