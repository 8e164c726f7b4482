/*
 * Keeps a prop's pose before and after a change and writes either back through Apply, which also
 * detaches the prop from its parent. Both captures go through PoseOf, so neither records a parent.
 */
#include "plimora/editing/TransformPropCommand.h"

#include "plimora/editing/EditableObject.h"
#include "plimora/editing/MiboTownEditor.h"

namespace Plimora {

TransformPropCommand::TransformPropCommand(MiboTownEditor* editor, EditableObject* targetObject)
    : _oldValues(PoseOf(*targetObject)), _targetObject(targetObject), _editor(editor) {}

TransformValues TransformPropCommand::PoseOf(const EditableObject& object) {
  const Engine::Transform& node = *object.transform();
  // The parent stays empty: an undone prop always lands at the scene root.
  return {node.position(), node.rotation(), node.localScale(), nullptr};
}

// Call it once the change is finished; if the prop is gone, _newValues keeps what it held.
void TransformPropCommand::StoreNewTransformValues() {
  if (EditableObject* object = _targetObject.get()) _newValues = PoseOf(*object);
}

void TransformPropCommand::Apply(const TransformValues& values) {
  EditableObject* object = _targetObject.get();
  if (!object) return;
  Engine::Transform* node = object->transform();
  node->SetPosition(values.position);
  node->SetRotation(values.rotation);
  node->SetLocalScale(values.scale);
  node->SetParent(nullptr, true);
  // The pose is restored even when the editor is gone; only the selection is skipped.
  if (MiboTownEditor* editor = _editor.get()) editor->SetTargetProp(object);
}

}  // namespace Plimora
