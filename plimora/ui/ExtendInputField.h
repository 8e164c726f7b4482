// ExtendInputField: follows whether its field has the focus, and brings its object to the front of
// its siblings whenever that changes, so an expanded field is drawn over its neighbours. Owned by its
// GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

namespace Plimora::UI {

class ExtendInputField : public Engine::Behaviour {
 public:
  ExtendInputField() = default;
  ExtendInputField(const ExtendInputField& other) = default;

  void SetInputField(Engine::InputField* field) { _inputField = field; }
  bool currentFocused() const { return _currentFocused; }
  void SetCurrentFocused(bool value);

  void Update() override;

 private:
  Engine::Ref<Engine::InputField> _inputField;
  bool _currentFocused = false;
};

}  // namespace Plimora::UI
