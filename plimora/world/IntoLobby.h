// IntoLobby: the studio lobby, an indoor part of the town entered like any store. Once the player is
// in, it keeps where the lobby's landing plane is, so that leaving the studio's networked places
// comes back to the lobby entrance; leaving the lobby forgets it. Owned by its GameObject under the
// town; main thread only.
#pragma once

#include "plimora/world/MiboTownIndoor.h"

namespace Plimora {

class IntoLobby : public MiboTownIndoor {
 public:
  IntoLobby() = default;
  IntoLobby(const IntoLobby& other) = default;

  void EnterDoneEvent() override;
  void OnGoOutsideStore() override;
};

}  // namespace Plimora
