// NetworkPrefabTable: the templates that can be spawned as networked objects, by path. A template is an
// inactive game object with a NetworkObject that outlives scene loads; its id on the wire is a hash of
// the path, so every client that registers the same path agrees. Process-wide; main thread only.
//
//   Engine::NetworkPrefabTable::Register("Essentials/Blueprints/Avatars/MiboAvatarV2", avatarTemplate);
#pragma once

#include <cstdint>
#include <string>

namespace Engine {

class GameObject;
class NetworkObject;

class NetworkPrefabTable {
 public:
  // Takes the template (made inactive; a root is kept across loads, one inside another object lives
  // with that object); false when it has no NetworkObject or another template holds the path.
  static bool Register(const std::string& path, GameObject* prefab);
  static const GameObject* Find(uint32_t prefabId);
  static const GameObject* Find(const std::string& path);
  static uint32_t IdOf(const std::string& path);
};

}  // namespace Engine
