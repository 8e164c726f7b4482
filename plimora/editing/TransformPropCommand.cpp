#include "plimora/editing/TransformPropCommand.h"

#include "engine/core/Transform.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/editing/MiboTownEditor.h"

namespace Plimora {
namespace {

// The parent is left empty: undoing puts the prop at the scene root.
TransformValues PoseOf(const Engine::Transform& t) {
  TransformValues values;
  values.position = t.position();
  values.rotation = t.rotation();
  values.scale = t.localScale();
  return values;
}

}  // namespace

TransformPropCommand::TransformPropCommand(MiboTownEditor* editor, EditableObject* targetObject)
    : _oldValues(PoseOf(*targetObject->transform())), _targetObject(targetObject), _editor(editor) {}

void TransformPropCommand::StoreNewTransformValues() {
  if (_targetObject) _newValues = PoseOf(*_targetObject->transform());
}

void TransformPropCommand::Apply(const TransformValues& values) {
  EditableObject* target = _targetObject.get();
  if (!target) return;
  Engine::Transform* t = target->transform();
  t->SetPosition(values.position);
  t->SetRotation(values.rotation);
  t->SetLocalScale(values.scale);
  t->SetParent(nullptr, true);
  if (_editor) _editor->SetTargetProp(target);
}

}  // namespace Plimora
