/*
 * Keeps a process-wide map from path hash to template: Register checks a template, prepares it and
 * stamps it with its id, and Find looks it up again by that id or by path.
 */
#include "engine/realtime/NetworkPrefabTable.h"

#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/realtime/NetworkObject.h"

namespace Engine {
namespace {

std::unordered_map<uint32_t, Ref<GameObject>>& Table() {
  static std::unordered_map<uint32_t, Ref<GameObject>> table;
  // As a static initializer this runs once, at the first use, so the reset hook is not added again
  // on later calls.
  static bool hooked = (AddResetHook([] { table.clear(); }), true);
  (void)hooked;
  return table;
}

}  // namespace

uint32_t NetworkPrefabTable::IdOf(const std::string& path) {
  uint32_t h = 2166136261u;
  // Reading the path as unsigned char keeps bytes above 127 from being sign-extended, which would
  // make the id depend on the platform.
  for (unsigned char c : path) h = (h ^ c) * 16777619u;
  // Zero is moved to 1 because a NetworkObject that was not registered has prefab id 0.
  return h == 0 ? 1 : h;
}

bool NetworkPrefabTable::Register(const std::string& path, GameObject* prefab) {
  NetworkObject* object = prefab ? prefab->GetComponent<NetworkObject>() : nullptr;
  if (!object) {
    Debug::LogError("NetworkPrefabTable: template \"" + path + "\" has no NetworkObject");
    return false;
  }
  uint32_t id = IdOf(path);
  auto& table = Table();
  // The same template may register again, and an entry whose template is gone may be replaced. Two
  // different paths with the same hash also end up here and are refused.
  if (auto it = table.find(id); it != table.end() && it->second && it->second.get() != prefab) {
    Debug::LogError("NetworkPrefabTable: \"" + path + "\" is registered already");
    return false;
  }
  prefab->SetActive(false);
  // A template inside another object (the blueprints' holder) is kept with that object.
  if (!prefab->transform()->parent()) {
    DontDestroyOnLoad(prefab);
    prefab->SetHoldsTemplates(true);
  }
  object->prefabId_ = id;
  table[id] = prefab;
  return true;
}

const GameObject* NetworkPrefabTable::Find(uint32_t prefabId) {
  auto& table = Table();
  auto it = table.find(prefabId);
  return it == table.end() ? nullptr : it->second.get();
}

const GameObject* NetworkPrefabTable::Find(const std::string& path) { return Find(IdOf(path)); }

}  // namespace Engine
