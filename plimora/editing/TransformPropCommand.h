// TransformPropCommand: the undo step of one drag or turn of a town prop: the prop's world pose and
// local scale before the change, taken when the command is made. Undoing puts the prop back at the
// scene root with that pose and selects it. Owned by the town editor's undo history; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "plimora/editing/ICommand.h"
#include "plimora/editing/TransformCommand.h"

namespace Plimora {

class EditableObject;
class MiboTownEditor;

class TransformPropCommand : public ICommand {
 public:
  TransformPropCommand(MiboTownEditor* editor, EditableObject* targetObject);

  void StoreNewTransformValues();
  void Execute() override { Apply(_newValues); }
  void UnExecute() override { Apply(_oldValues); }

  const TransformValues& OldValues() const { return _oldValues; }

 private:
  static TransformValues PoseOf(const EditableObject& object);
  // A prop destroyed since is skipped.
  void Apply(const TransformValues& values);

  TransformValues _newValues;
  TransformValues _oldValues;
  Engine::Ref<EditableObject> _targetObject;
  Engine::Ref<MiboTownEditor> _editor;
};

}  // namespace Plimora
