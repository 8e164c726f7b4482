/*
 * Undoes and redoes the making of a prop by switching the deletion mark on existing objects, so
 * neither direction builds one anew.
 */
#include "plimora/editing/CreatePropCommand.h"

#include "plimora/editing/EditableObject.h"
#include "plimora/editing/MiboTownEditor.h"

namespace Plimora {

CreatePropCommand::CreatePropCommand(MiboTownEditor* editor, EditableObject* targetObject,
                                     EditableObject* previousObject)
    : _targetObject(targetObject), _editor(editor), _previousObject(previousObject) {}

void CreatePropCommand::Execute() {
  if (_targetObject) _targetObject->ResetDelete();
}

void CreatePropCommand::UnExecute() {
  MiboTownEditor* editor = _editor.get();
  if (!editor) return;
  if (_targetObject) {
    // Deselects first, so the editor does not keep a prop marked for deletion as its target.
    if (editor->TargetObject() == _targetObject.get()) editor->SetTargetProp(nullptr);
    _targetObject->PrepareDelete();
  }
  // With no earlier prop to select, the item buttons are cleared.
  if (!_previousObject) {
    editor->SetAllItemButtonTogglesOff();
    return;
  }
  _previousObject->ResetDelete();
  editor->SetTargetProp(_previousObject.get());
}

}  // namespace Plimora
