// TugOfWarLobbyUI: the room lobby of the tug of war ("TugOfWar_" and the entry scene); its rooms are
// 10-player sessions on "TugOfWarIngame", and a cell's team pick is the client's team choice,
// forgotten when the lobby closes. Made from its template by an entrance; main thread only.
#pragma once

#include "plimora/games/MinigameLobbyUI.h"

namespace Plimora {

class TugOfWarLobbyUI : public MinigameLobbyUI {
 public:
  static constexpr const char* kBlueprintPath = "Blueprints/Minigame/UI/TugOfWarLobbyUI";

  TugOfWarLobbyUI() = default;
  TugOfWarLobbyUI(const TugOfWarLobbyUI& other) = default;

  void OnCreateTugOfWarRoom(std::int32_t roomIndex);

 protected:
  std::string LobbyName() const override;
  Engine::GameObject* CreateListedCell(const Engine::SessionInfo& session) override;
  Engine::GameObject* CreateEmptyCell(std::int32_t slot) override;
  void OnLobbyClosed() override;
};

}  // namespace Plimora
