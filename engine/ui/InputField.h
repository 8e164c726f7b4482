// InputField: the plain text field (its label is usually a Text). See InputFieldBase.
// Owned by its GameObject; main thread only.
//
//   auto* name = row->AddComponent<Engine::InputField>();
//   name->SetTextComponent(label); name->SetCharacterLimit(10);
#pragma once

#include "engine/ui/InputFieldBase.h"

namespace Engine {

class InputField : public InputFieldBase {
 public:
  InputField() = default;
  InputField(const InputField& other) = default;
};

}  // namespace Engine
