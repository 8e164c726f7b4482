// ClassMissionObject: a class-mission point on a placed town object (start or end point), which
// keeps its mission and its link in the placed object's custom data. Owned by its GameObject; main
// thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/editing/MiboTownEditor.h"

namespace Plimora {

class ClassMissionObject : public Engine::Behaviour {
 public:
  ClassMissionObject() = default;
  ClassMissionObject(const ClassMissionObject& other) = default;

  void Awake() override;
  std::int32_t PlacedId() const { return _editableObject ? _editableObject->PlacedId() : 0; }
  EditableObject* Editable() const { return _editableObject.get(); }

  // The point of type T on the placed object of that id in the town editor; null for none.
  template <class T>
  static T* FindClassMissionObjectFromPlacedId(std::int32_t placedId) {
    MiboTownEditor* editor = MiboTownEditor::Instance();
    EditableObject* placed = editor ? editor->GetPlacedObject(placedId) : nullptr;
    return placed ? placed->GetComponent<T>() : nullptr;
  }

 protected:
  // Replaces the whole custom data with {key: value}.
  void WriteData(const char* key, Engine::JsonValue value);
  // Templates held for instantiation are no points of the town.
  static bool InScene(const Engine::Component& point);
  virtual void OnDeleteFromTownEditor() = 0;

  Engine::Ref<EditableObject> _editableObject;
};

}  // namespace Plimora
