// TugofWar: the tug-of-war entrance of the town; it opens the tug of war's room lobby. Owned by its
// GameObject; main thread only.
#pragma once

#include "plimora/games/MinigameEntrance.h"
#include "plimora/games/TugOfWarLobbyUI.h"

namespace Plimora {

class TugofWar : public MinigameEntrance {
 public:
  TugofWar() = default;
  TugofWar(const TugofWar& other) = default;

 protected:
  const char* LobbyBlueprintPath() const override { return TugOfWarLobbyUI::kBlueprintPath; }
};

}  // namespace Plimora
