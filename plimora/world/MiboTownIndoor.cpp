#include "plimora/world/MiboTownIndoor.h"

#include "plimora/ui/Indoor_GotoTownOrOutUI.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/ScreenUIManager.h"

namespace Plimora {

void MiboTownIndoor::OnGoOutsideStore() {
  if (auto* overlay = UI::PlimoraUIManager::Instance().FindUI<UI::ScreenUIManager>())
    overlay->RemoveDynamicUIPanel<UI::Indoor_GotoTownOrOutUI>();
}

}  // namespace Plimora
