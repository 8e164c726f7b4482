// ShellParts: the small steps the shell builder's units share: a template copied at a world
// position, the yaw that turns +x onto a direction, and a child parented keeping its world pose.
// Internal to plimora/floorplan; main thread.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Result.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Plimora::ShellParts {

// A copy at `position`, unrotated, at the scene's root; a missing template fails with its name.
inline Engine::Result<Engine::GameObject*> Copy(const Engine::Ref<Engine::GameObject>& original, std::string_view name,
                                                Engine::Vector3 position = Engine::Vector3::zero()) {
  const Engine::GameObject* source = original.get();
  if (source == nullptr) return Engine::Status(Engine::StatusCode::NotFound, "missing template " + std::string(name));
  return Engine::Instantiate(source, position, Engine::Quaternion::identity());
}

// The rotation about up by the signed angle from +x to d.
inline Engine::Quaternion Yaw(Engine::Vector3 d) {
  return Engine::Quaternion::AngleAxis(Engine::Vector3::SignedAngle(Engine::Vector3::right(), d, Engine::Vector3::up()),
                                       Engine::Vector3::up());
}

inline void Adopt(Engine::GameObject* child, Engine::GameObject* parent) {
  child->transform()->SetParent(parent ? parent->transform() : nullptr, true);
}

// A new object at the origin under parent, keeping that world pose.
inline Engine::GameObject* Make(std::string name, Engine::GameObject* parent) {
  Engine::GameObject* object = Engine::GameObject::Create(std::move(name));
  Adopt(object, parent);
  return object;
}

}  // namespace Plimora::ShellParts
