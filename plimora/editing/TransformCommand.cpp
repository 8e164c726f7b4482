/*
 * Captures a furniture object's pose when the command is made and writes a stored pose back
 * through Apply, for undo and redo alike.
 */
#include "plimora/editing/TransformCommand.h"

#include "plimora/editing/EditableObject.h"
#include "plimora/editing/FurnitureEditor.h"

namespace Plimora {

TransformValues TransformValues::Of(const Engine::Transform& node) {
  return {node.position(), node.rotation(), node.localScale(), node.parent()};
}

TransformCommand::TransformCommand(FurnitureEditor* editor, EditableObject* eObj)
    : oldValues(TransformValues::Of(*eObj->transform())), eObj(eObj), editor(editor) {}

// Until this runs newValues holds the default pose, so call it after the change and before any
// Execute.
void TransformCommand::StoreNewTransformValues() {
  if (EditableObject* object = eObj.get()) newValues = TransformValues::Of(*object->transform());
}

void TransformCommand::Apply(const TransformValues& values) {
  EditableObject* object = eObj.get();
  if (!object) return;
  Engine::Transform* node = object->transform();
  node->SetPosition(values.position);
  node->SetRotation(values.rotation);
  node->SetLocalScale(values.scale);
  node->SetParent(values.parent.get(), true);
  // The pose is restored even without an editor; only the selection needs one.
  if (FurnitureEditor* owner = editor.get()) owner->SelectFurniture(object);
}

}  // namespace Plimora
