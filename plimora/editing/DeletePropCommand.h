// DeletePropCommand: the undo step of deleting one town prop: undoing shows it again and selects it.
// Owned by the town editor's undo history; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "plimora/editing/ICommand.h"

namespace Plimora {

class EditableObject;
class MiboTownEditor;

class DeletePropCommand : public ICommand {
 public:
  DeletePropCommand(MiboTownEditor* editor, EditableObject* targetObject);

  void Execute() override;
  void UnExecute() override;

 private:
  Engine::Ref<EditableObject> _targetObject;
  Engine::Ref<MiboTownEditor> _editor;
};

}  // namespace Plimora
