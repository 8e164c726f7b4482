// ZurIduzSecretLobby: the lobby of the campus's secret rooms, in least form: its names and the way
// back to the first floor. Its room slots come with the secret rooms' own work. Owned by its
// GameObject; main thread only.
#pragma once

#include "plimora/campus/ZurIduz.h"

namespace Plimora {

class ZurIduzSecretLobby : public ZurIduz {
 public:
  std::string_view _currentSceneName() const override { return ParkAreaNamesOf(ParkArea::SecretRoom).scene; }
  std::string_view _defaultSessionName() const override { return PARK_SECRET_ROOM; }
  void MoveTo1F() { MoveToParkArea(ParkArea::F1); }
};

}  // namespace Plimora
