#include "plimora/floorplan/DwellprintZone.h"

#include "plimora/ui/ActionUI.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/ScreenUIManager.h"

namespace Plimora {

void DwellprintZone::DisappearMole() {
  if (_mole) _mole->SetActive(false);
  if (_guide) _guide->SetActive(false);
  auto* overlay = UI::PlimoraUIManager::Instance().FindUI<UI::ScreenUIManager>();
  if (auto* strip = overlay ? overlay->GetUIPanel<UI::ActionUI>() : nullptr) strip->RemoveButton(kActionButtonName);
}

}  // namespace Plimora
