// CreateCommand and DeleteCommand: the undo steps of creating one furniture object and of marking
// one for deletion in the home editor. Undoing a creation hides and marks the object; undoing a
// deletion shows and selects it again. Owned by the editor's undo history; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "plimora/editing/ICommand.h"

namespace Plimora {

class EditableObject;
class FurnitureEditor;

class CreateCommand : public ICommand {
 public:
  // The home editor records no catalogue button: there is none to reset.
  CreateCommand(FurnitureEditor* editor, EditableObject* targetObject) : targetObj(targetObject), editor(editor) {}

  void Execute() override;
  void UnExecute() override;

 private:
  Engine::Ref<EditableObject> targetObj;
  Engine::Ref<FurnitureEditor> editor;
};

class DeleteCommand : public ICommand {
 public:
  DeleteCommand(FurnitureEditor* editor, EditableObject* targetObject) : targetObj(targetObject), editor(editor) {}

  void Execute() override;
  void UnExecute() override;

 private:
  Engine::Ref<EditableObject> targetObj;
  Engine::Ref<FurnitureEditor> editor;
};

}  // namespace Plimora
