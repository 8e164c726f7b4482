/*
 * Links a mission point to the editable object on the same GameObject, listening for its deletion
 * and storing the point's data as its custom name.
 */
#include "plimora/education/ClassMissionObject.h"

#include "engine/assets/Blueprints.h"
#include "engine/core/Log.h"
#include "plimora/core/JsonUtilities.h"

namespace Plimora {

void ClassMissionObject::Awake() {
  _editableObject = GetComponent<EditableObject>();
  // The handler may outlive the point, hence the checked reference.
  if (_editableObject) _editableObject->OnDeleteEvent.Add([self = Engine::Ref<ClassMissionObject>(this)] {
      if (self) self->OnDeleteFromTownEditor();
    });
}

void ClassMissionObject::WriteData(const char* key, Engine::JsonValue value) {
  if (!_editableObject) return;
  Engine::Result<std::string> json = JsonUtilities::WithValue(key, std::move(value), "");
  if (!json) {
    Engine::Debug::LogError(std::string("[ClassMissionObject] ") + key + " not written");
    return;
  }
  // Reached after successful serialization, so a failure keeps the old data.
  _editableObject->SetCustomName(std::move(*json));
}

bool ClassMissionObject::InScene(const Engine::Component& point) {
  return !point.transform()->IsChildOf(Engine::Blueprints::holder());
}

}  // namespace Plimora
