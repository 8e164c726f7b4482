// UIInputFieldExtensions: focus helpers for input fields. Focus waits one frame (so a panel that
// enables the field has finished its own set-up) and then activates the field, opening its keyboard
// on a phone. Static; main thread only.
//
//   Plimora::UI::UIInputFieldExtensions::Focus(chatField).Forget();
#pragma once

#include "engine/async/Task.h"
#include "engine/ui/RichInputField.h"

namespace Plimora::UI {

class UIInputFieldExtensions {
 public:
  // Nothing happens when the field is gone by then.
  static Engine::Task<void> Focus(Engine::RichInputField* inputField);
};

}  // namespace Plimora::UI
