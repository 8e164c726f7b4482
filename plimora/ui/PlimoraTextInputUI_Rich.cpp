/*
 * Passes a focus request on to the rich field, if there is one.
 */
#include "plimora/ui/PlimoraTextInputUI_Rich.h"

namespace Plimora::UI {

void PlimoraTextInputUI_Rich::ActivateInputField() {
  if (Engine::RichInputField* field = InputField()) field->ActivateInputField();
}

}  // namespace Plimora::UI
