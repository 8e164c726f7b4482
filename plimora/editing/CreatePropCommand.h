// CreatePropCommand: the undo step of making a town prop: undoing hides and marks the new prop and
// brings back the unplaced prop its creation replaced, selected. Owned by the town editor's undo
// history; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "plimora/editing/ICommand.h"

namespace Plimora {

class EditableObject;
class MiboTownEditor;

class CreatePropCommand : public ICommand {
 public:
  CreatePropCommand(MiboTownEditor* editor, EditableObject* targetObject, EditableObject* previousObject);

  void Execute() override;
  void UnExecute() override;

 private:
  Engine::Ref<EditableObject> _targetObject;
  Engine::Ref<MiboTownEditor> _editor;
  Engine::Ref<EditableObject> _previousObject;
};

}  // namespace Plimora
