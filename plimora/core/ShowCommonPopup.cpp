/*
 * Turns the text typed into the debug field into a common popup, giving up quietly when field,
 * text or popup is missing.
 */
#ifndef NDEBUG

#include "plimora/core/ShowCommonPopup.h"

#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

void ShowCommonPopup::OnButtonClicked() {
  Engine::InputField* field = inputField.get();
  if (!field) return;
  std::string text = field->text();
  // Typed a\nb has four characters and becomes three; the search resumes behind the inserted
  // break.
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
    text.replace(at, 2, "\n");
  if (text.empty()) return;
  UI::PlimoraUICommonPopup* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup();
  if (!popup) return;
  popup->SetContent(text);
  if (Engine::Toggle* toggle = cancelToggle.get(); toggle && toggle->isOn()) popup->ShowCancelButton();
  popup->Show();
}

}  // namespace Plimora

#endif  // NDEBUG
