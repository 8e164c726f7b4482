/*
 * Makes the field's submit raise the same event as the confirm button, by putting its own listener
 * in place of those already there.
 */
#include "plimora/ui/ConfirmOnSubmitTextIputUI.h"

namespace Plimora::UI {

void ConfirmOnSubmitTextIputUI::Awake() {
  TextInputUI::Awake();
  Engine::InputField* field = InputField();
  if (!field) return;
  // Runs after the base Awake, so listeners added up to this point are dropped, while ones added
  // later stay.
  field->onSubmit.RemoveAllListeners();
  Engine::Ref<ConfirmOnSubmitTextIputUI> self = this;
  field->onSubmit.AddListener([self](const std::string&) {
    if (self) self->OnClickConfirmButton();
  });
}

}  // namespace Plimora::UI
