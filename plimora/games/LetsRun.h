// LetsRun: the bump-race entrance of the town; it opens the race's room lobby. Owned by its
// GameObject; main thread only.
#pragma once

#include "plimora/games/BumpyraceLobbyUI.h"
#include "plimora/games/MinigameEntrance.h"

namespace Plimora {

class LetsRun : public MinigameEntrance {
 public:
  LetsRun() = default;
  LetsRun(const LetsRun& other) = default;

 protected:
  const char* LobbyBlueprintPath() const override { return BumpyraceLobbyUI::kBlueprintPath; }
};

}  // namespace Plimora
