/*
 * Moves placement, name and active flag between records and scene objects, in local values both
 * ways, so that what is read from an object can place another one under a different parent.
 */
#include "plimora/space/StructureValues.h"

#include "plimora/space/Geometry.h"
#include "plimora/space/State.h"
#include "plimora/space/Transform.h"

namespace ZARARezaz {

void PlaceFrom(Engine::GameObject& object, const Transform* record) {
  if (record == nullptr) return;
  Engine::Transform* t = object.transform();
  t->SetLocalPosition(record->localPosition);
  t->SetLocalRotation(record->localRotation);
  t->SetLocalScale(record->localScale);
}

std::shared_ptr<Transform> LocalTransformOf(const Engine::GameObject& object) {
  const Engine::Transform* t = object.transform();
  return std::make_shared<Transform>(t->localPosition(), t->localRotation(), t->localScale());
}

void TakeObjectValues(State& record, const Engine::GameObject& object) {
  // Puts a new Transform in the record instead of writing into the old one, so anyone still
  // sharing the earlier Transform keeps its values.
  record.transform = LocalTransformOf(object);
  record.name = object.name();
  record.active = object.activeSelf();
}

void TakeObjectValues(Geometry& record, const Engine::GameObject& object) {
  record.transform = LocalTransformOf(object);
  record.name = object.name();
  record.active = object.activeSelf();
}

// The name is taken by value and moved on, so a caller's own string is untouched unless it was
// moved in.
Engine::GameObject* CreateChild(std::string name, Engine::Transform* parent) {
  return Engine::GameObject::Create(std::move(name), parent);
}

}  // namespace ZARARezaz
