/*
 * Looks up children by path, by index, or by index and name, and merges renderer bounds. Index
 * lookups go through isValidChildID, so a null parent or an index out of range ends as nullptr
 * before the transform is asked for a child.
 */
#include "plimora/space/UtilHierarchy.h"

#include "engine/render/Renderer.h"

namespace ZARARezaz {

Engine::GameObject* UtilHierarchy::GetChild(const Engine::GameObject* parent, std::string_view name) {
  if (parent == nullptr) return nullptr;
  Engine::Transform* found = parent->transform()->Find(name);
  return found ? found->gameObject() : nullptr;
}

Engine::GameObject* UtilHierarchy::GetChild(const Engine::GameObject* parent, int id) {
  return isValidChildID(parent, id) ? parent->transform()->GetChild(id)->gameObject() : nullptr;
}

// With children 0>Text and 1>Door, id 1 and the name 1>Door give the second child; id 0 with that
// name gives null.
Engine::GameObject* UtilHierarchy::GetChild(const Engine::GameObject* parent, int id, std::string_view name) {
  Engine::GameObject* child = GetChild(parent, id);
  return child && child->name() == name ? child : nullptr;
}

bool UtilHierarchy::isValidChildID(const Engine::GameObject* parent, int id) {
  // The null test comes first because the last part dereferences parent. With three children, ids
  // 0 to 2 pass and 3 fails.
  return parent != nullptr && id >= 0 && parent->transform()->childCount() > id;
}

std::vector<Engine::GameObject*> UtilHierarchy::GetChildren(const Engine::GameObject& parent) {
  std::vector<Engine::GameObject*> children;
  for (Engine::Transform* child : parent.transform()->children()) children.push_back(child->gameObject());
  return children;
}

Engine::Result<Engine::Bounds> UtilHierarchy::GetParentBounds(const Engine::GameObject& parent) {
  const std::vector<Engine::Renderer*> renderers = parent.GetComponentsInChildren<Engine::Renderer>();
  if (renderers.empty())
    return Engine::Status(Engine::StatusCode::NotFound, "'" + parent.name() + "' has no renderer to measure");
  // Seeding from the first box keeps the origin out of the result; front() is valid because the
  // empty case has already returned.
  Engine::Bounds bounds = renderers.front()->bounds();
  for (std::size_t i = 1; i < renderers.size(); ++i) bounds.Encapsulate(renderers[i]->bounds());
  return bounds;
}

}  // namespace ZARARezaz
