// TransformPropCommand: the undo step of a move or turn of one town prop: the pose before it,
// captured when the command is made. Undoing puts the prop back at the scene root with that world
// pose and selects it. Owned by the town editor's undo history; main thread only.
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

 private:
  void Apply(const TransformValues& values);

  TransformValues _newValues;
  TransformValues _oldValues;
  Engine::Ref<EditableObject> _targetObject;
  Engine::Ref<MiboTownEditor> _editor;
};

}  // namespace Plimora
