// RichInputField: the rich-text field (its label is usually a RichTextLabel), a field kind distinct
// from the plain InputField. See InputFieldBase. Owned by its GameObject; main thread only.
//
//   auto* chat = line->AddComponent<Engine::RichInputField>();
//   chat->onSubmit.AddListener([](const std::string& t) { Send(t); });
#pragma once

#include "engine/ui/InputFieldBase.h"

namespace Engine {

class RichInputField : public InputFieldBase {
 public:
  RichInputField() = default;
  RichInputField(const RichInputField& other) = default;
};

}  // namespace Engine
