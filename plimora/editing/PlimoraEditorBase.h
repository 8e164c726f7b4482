// PlimoraEditorBase: what the home editor and the town editor share, as the decorate panels and the
// prop controller see them: the selected object and the hooks of the press-and-hold move button.
// Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"

namespace Plimora {

class EditableObject;

class PlimoraEditorBase : public Engine::Behaviour {
 public:
  // The object selected for editing, or null.
  virtual EditableObject* TargetObject() const = 0;
  virtual void OnMoveButtonDown() {}
  virtual void OnMoveButtonUp() {}
  // Every frame while the move button is held.
  virtual void OnMoveButtonPress() {}

  bool HasTargetObject() const { return TargetObject() != nullptr; }

 protected:
  PlimoraEditorBase() = default;
  PlimoraEditorBase(const PlimoraEditorBase& other) = default;
};

}  // namespace Plimora
