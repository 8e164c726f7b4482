/*
 * Both commands switch an object's deletion mark on and off, and the undo directions also bring
 * the editor's selection and tutorial guide in line.
 */
#include "plimora/editing/FurnitureCommands.h"

#include "plimora/editing/EditableObject.h"
#include "plimora/editing/FurnitureEditor.h"

namespace Plimora {

void CreateCommand::Execute() {
  if (EditableObject* object = targetObj.get()) object->ResetDelete();
}

void CreateCommand::UnExecute() {
  EditableObject* object = targetObj.get();
  FurnitureEditor* owner = editor.get();
  if (!object || !owner) return;
  // Deselected before it is marked, so the editor does not keep a target that is going away.
  if (owner->TargetObject() == object) owner->SelectFurniture(nullptr);
  object->PrepareDelete();
  owner->CheckGuideIfTutorial();
}

void DeleteCommand::Execute() {
  if (EditableObject* object = targetObj.get()) object->PrepareDelete();
}

void DeleteCommand::UnExecute() {
  EditableObject* object = targetObj.get();
  FurnitureEditor* owner = editor.get();
  if (!object || !owner) return;
  object->ResetDelete();
  owner->SelectFurniture(object);
  owner->CheckGuideIfTutorial();
}

}  // namespace Plimora
