/*
 * Shows a popup by name, waits, then closes it.
 */
#include "plimora/education/ClassMissionPopupTimer.h"

#include "engine/core/Ref.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PlimoraUIPopupBase.h"

namespace Plimora {

Engine::Task<> ClassMissionPopupTimer::Show(std::string_view popupName) {
  UI::PlimoraUIManager& ui = UI::PlimoraUIManager::Instance();
  Engine::Ref<UI::PlimoraUIPopupBase> popup = ui.RequestGetPopup(popupName);
  if (!popup) co_return;
  popup->Show();
  co_await Engine::Delay(kShownSeconds);
  // The popup may have been destroyed during the delay, so the reference is tested again.
  if (popup) ui.ClosePopup(popup.get());
}

}  // namespace Plimora
