// BumpyraceLobbyUI: the room lobby of the bump race ("Bumpyrace_" and the entry scene); its rooms are
// 10-player sessions on "BumpyraceIngame". Made from its template by an entrance; main thread only.
#pragma once

#include "plimora/games/MinigameLobbyUI.h"

namespace Plimora {

class BumpyraceLobbyUI : public MinigameLobbyUI {
 public:
  static constexpr const char* kBlueprintPath = "Blueprints/Minigame/UI/BumpyraceLobbyUI";

  BumpyraceLobbyUI() = default;
  BumpyraceLobbyUI(const BumpyraceLobbyUI& other) = default;

  void OnCreateBumpyraceRoom(std::int32_t roomIndex);

 protected:
  std::string LobbyName() const override;
  Engine::GameObject* CreateListedCell(const Engine::SessionInfo& session) override;
  Engine::GameObject* CreateEmptyCell(std::int32_t slot) override;
};

}  // namespace Plimora
