// The engine's object functions: Instantiate copies an object tree (a template or a live object), with
// every component copied and every Ref that pointed into the original tree pointing into the copy;
// Destroy completes at the end of the frame; finding objects of a type across the loaded scenes.
// Main thread only.
//
//   Engine::GameObject* door = Engine::Instantiate(doorTemplate, parent->transform(), false);
//   Engine::Destroy(door, 0.3f);   // gone at the end of the frame 0.3 s from now
#pragma once

#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace Engine {

// Copies `original` and its children. The copy is named original name + "(Clone)" and lands under
// `parent` (local values kept, or world values when worldPositionStays) or, without a parent, in the
// active scene at the original's world pose. An inactive original gives an inactive copy that does not
// wake. Components that cannot be copied are left out with an error logged.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

// Copies the component's object and returns the matching component of the copy.
template <class T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(const T* component, Transform* parent = nullptr, bool worldPositionStays = false);

void Destroy(Object* object, float delaySeconds = 0);
void DestroyImmediate(Object* object);
inline void DontDestroyOnLoad(GameObject* object) { SceneManager::DontDestroyOnLoad(object); }

// Every component of type T on objects of the loaded scenes, in hierarchy order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T>
T* FindObjectOfType(bool includeInactive = false);

// ---- implementation ---------------------------------------------------------------------------

namespace detail {
Component* InstantiateComponent(const Component* component, Transform* parent, bool worldPositionStays);
}

template <class T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(const T* component, Transform* parent, bool worldPositionStays) {
  return static_cast<T*>(detail::InstantiateComponent(component, parent, worldPositionStays));
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (Scene scene : SceneManager::LoadedScenes())
    for (GameObject* root : scene.GetRootGameObjects())
      if (!root->holdsTemplates())
        for (T* c : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(c);
  return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
  for (Scene scene : SceneManager::LoadedScenes())
    for (GameObject* root : scene.GetRootGameObjects())
      if (T* c = root->holdsTemplates() ? nullptr : root->GetComponentInChildren<T>(includeInactive)) return c;
  return nullptr;
}

}  // namespace Engine
