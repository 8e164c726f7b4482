// ConfirmOnSubmitTextIputUI: a TextInputUI whose field's submit (Return or the keyboard's Done while
// it has the focus) raises OnConfirmButtonClicked, like its confirm button. Owned by its GameObject;
// main thread only.
#pragma once

#include "engine/core/Event.h"
#include "plimora/ui/TextInputUI.h"

namespace Plimora::UI {

class ConfirmOnSubmitTextIputUI : public TextInputUI {
 public:
  ConfirmOnSubmitTextIputUI() = default;
  ConfirmOnSubmitTextIputUI(const ConfirmOnSubmitTextIputUI& other) = default;

  Engine::Event<> OnConfirmButtonClicked;
  void OnClickConfirmButton() { OnConfirmButtonClicked.Invoke(); }

  void Awake() override;
};

}  // namespace Plimora::UI
