// MemoInputUI: the memo writer's text field; onContentChanged follows every change of the text.
// Owned by its GameObject (part of the memo panel's template); main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

namespace Plimora {

class MemoInputUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::InputField> _contentInput;

  Engine::Event<> onContentChanged;

  MemoInputUI() = default;
  MemoInputUI(const MemoInputUI& other) : Engine::Behaviour(other), _contentInput(other._contentInput) {}

  void Awake() override {
    if (_contentInput) _contentInput->onValueChanged.AddListener([this](const std::string&) { onContentChanged(); });
  }
  std::string Content() const { return _contentInput ? _contentInput->text() : std::string(); }
  void ResetUI() {
    if (_contentInput) _contentInput->SetText("");
  }
  void OnClickModifyBtn() {
    if (_contentInput) _contentInput->ActivateInputField();
  }
};

}  // namespace Plimora
