// TransformCommand: the undo step of a move or turn of one furniture object in the home editor: the
// pose before the change, captured when the command is made, and optionally the pose after it.
// Owned by the editor's undo history; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "plimora/editing/ICommand.h"

namespace Plimora {

class EditableObject;
class FurnitureEditor;

// A pose in world space with the local scale and the parent it hung under.
struct TransformValues {
  Engine::Vector3 position;
  Engine::Quaternion rotation = Engine::Quaternion::identity();
  Engine::Vector3 scale = Engine::Vector3::one();
  Engine::Ref<Engine::Transform> parent;

  static TransformValues Of(const Engine::Transform& node);
};

class TransformCommand : public ICommand {
 public:
  TransformCommand(FurnitureEditor* editor, EditableObject* eObj);

  void StoreNewTransformValues();
  void Execute() override { Apply(newValues); }
  void UnExecute() override { Apply(oldValues); }

  TransformValues newValues;
  TransformValues oldValues;

 private:
  // A destroyed object is skipped: the session may have removed it since.
  void Apply(const TransformValues& values);

  Engine::Ref<EditableObject> eObj;
  Engine::Ref<FurnitureEditor> editor;
};

}  // namespace Plimora
