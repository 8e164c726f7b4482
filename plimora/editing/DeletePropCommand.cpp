/*
 * Deletes a prop by calling PrepareDelete on the object and undoes that with ResetDelete, so the
 * same object comes back and is handed to the editor as its target again.
 */
#include "plimora/editing/DeletePropCommand.h"

#include "plimora/editing/EditableObject.h"
#include "plimora/editing/MiboTownEditor.h"

namespace Plimora {

DeletePropCommand::DeletePropCommand(MiboTownEditor* editor, EditableObject* targetObject)
    : _targetObject(targetObject), _editor(editor) {}

void DeletePropCommand::Execute() {
  if (_targetObject) _targetObject->PrepareDelete();
}

// A prop the session has destroyed since stays gone.
void DeletePropCommand::UnExecute() {
  if (!_targetObject) return;
  _targetObject->ResetDelete();
  if (_editor) _editor->SetTargetProp(_targetObject.get());
}

}  // namespace Plimora
