// SessionNetworkPrefabs: the network prefab paths of the session's networked templates, and their
// registration with the realtime layer, so that every client spawns and finds them under the same
// path. Register is idempotent; main thread only.
#pragma once

namespace Plimora {

class SessionNetworkPrefabs {
 public:
  static constexpr const char* kGuestManager = "Session/SessionGuestManager";
  static constexpr const char* kAvatarSpawner = "Session/SessionAvatarSpawnerController";

  // Registers the templates not registered yet.
  static void Register();
};

}  // namespace Plimora
