// SessionNetworkPrefabs: registers the session's networked templates under their paths: the avatar,
// the avatar spawner, the guest manager, a pet of every type, and the avatars' name tag. Every client
// registers the same paths, so all agree on the templates' ids. Register may be called again; what
// is registered stays. Process-wide; main thread only.
//
//   SessionNetworkPrefabs::Register();
//   runner->Spawn(Engine::NetworkPrefabTable::Find(SessionNetworkPrefabs::kSpawner), ...);
#pragma once

namespace Plimora {

class SessionNetworkPrefabs {
 public:
  static constexpr const char* kSpawner = "_Local/Blueprints/Session/SessionAvatarSpawner";
  static constexpr const char* kGuestManager = "_Local/Blueprints/Session/SessionGuestManager";
  static constexpr const char* kPetPrefix = "Essentials/Blueprints/Pets/";

  static void Register();
};

}  // namespace Plimora
