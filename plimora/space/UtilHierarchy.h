// UtilHierarchy: finds objects in the scene tree of a loaded space and measures them. The GetChild
// operations and isValidChildID read a missing parent as no result. Static; main thread only.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Result.h"
#include "engine/core/GameObject.h"
#include "engine/math/Bounds.h"

namespace ZARARezaz {

class UtilHierarchy {
 public:
  // Separates the parts of a hierarchy address such as child index and name.
  static constexpr char DIVIDER = '>';

  // The engine's path lookup of name under parent (a single name: a direct child).
  static Engine::GameObject* GetChild(const Engine::GameObject* parent, std::string_view name);
  static Engine::GameObject* GetChild(const Engine::GameObject* parent, int id);
  // The child at id only when its name is exactly name.
  static Engine::GameObject* GetChild(const Engine::GameObject* parent, int id, std::string_view name);
  // The first direct child carrying a T, which is handed back through component (null when none).
  template <class T>
  static Engine::GameObject* GetChild(const Engine::GameObject* parent, T*& component);

  static bool isValidChildID(const Engine::GameObject* parent, int id);
  static std::vector<Engine::GameObject*> GetChildren(const Engine::GameObject& parent);
  // The world box around every active renderer on parent and below, grown from the first one's;
  // NotFound when there is none.
  static Engine::Result<Engine::Bounds> GetParentBounds(const Engine::GameObject& parent);
};

template <class T>
Engine::GameObject* UtilHierarchy::GetChild(const Engine::GameObject* parent, T*& component) {
  component = nullptr;
  if (parent == nullptr) return nullptr;
  for (Engine::Transform* child : parent->transform()->children()) {
    if (T* found = child->gameObject()->GetComponent<T>()) {
      component = found;
      return child->gameObject();
    }
  }
  return nullptr;
}

}  // namespace ZARARezaz
