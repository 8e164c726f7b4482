// SessionHelper: the shortcuts that lobby and indoor screens use when they close: back to the
// session the user came from, and the host being visited. Static; main thread only.
#pragma once

#include <cstdint>

namespace Plimora {

class SpawnSetting;

class SessionHelper {
 public:
  // In a visit: the host's town again (forceGotoMiboTown) or the last session on this scene.
  // Without one: the town scene without a session (forceGotoMiboTown) or nothing.
  static void ConnectToPrevSession(bool forceGotoMiboTown, const SpawnSetting* spawnSetting);
  static std::int32_t VisitUserSeq();
};

}  // namespace Plimora
