// SubmitInputField: a plain input field that raises OnSubmitEvent when it is submitted while it has
// the focus: Return, or the on-screen keyboard's Done. Other fields of the screen stay quiet.
// Owned by its GameObject; main thread only.
//
//   auto* ask = line->AddComponent<Plimora::UI::SubmitInputField>();
//   ask->OnSubmitEvent.AddListener([ask] { Send(ask->text()); });
#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/UIEvent.h"

namespace Plimora::UI {

class SubmitInputField : public Engine::InputField {
 public:
  SubmitInputField();
  SubmitInputField(const SubmitInputField& other);

  Engine::UIEvent<> OnSubmitEvent;

 private:
  void Listen();
};

}  // namespace Plimora::UI
