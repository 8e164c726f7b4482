// StructureValues: what the scene components and the builders do alike with a record's placement:
// place an object from a Transform record, read an object's local values into a new one, and give
// a record the object's values (placement, name, own active flag). Free functions; main thread.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace ZARARezaz {

struct Transform;
struct State;
struct Geometry;

// Local position, rotation and scale from the record, after parenting; an absent record leaves the
// object's own placement.
void PlaceFrom(Engine::GameObject& object, const Transform* record);
std::shared_ptr<Transform> LocalTransformOf(const Engine::GameObject& object);
void TakeObjectValues(State& record, const Engine::GameObject& object);
void TakeObjectValues(Geometry& record, const Engine::GameObject& object);
// A component is named after its object, as the scene components are read back by.
inline const std::string& NameOf(const Engine::Component& component) { return component.gameObject()->name(); }
// Creates a named object under the parent (its local placement at rest).
Engine::GameObject* CreateChild(std::string name, Engine::Transform* parent);

}  // namespace ZARARezaz
