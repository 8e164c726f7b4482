// TugOfWarRoomCell: one room of the tug-of-war lobby: each team's players over half the room, a
// button per team that takes players while the team has room, and the join button, which a team
// pick opens and which stays open only while the player is still at this cell's buttons. A closed
// room takes nobody. Owned by its GameObject under the lobby's rooms root; main thread only.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "plimora/games/MinigameRoomCell.h"

namespace Plimora {

class TugOfWarRoomCell : public MinigameRoomCell {
 public:
  static constexpr const char* kBlueprintPath = "Blueprints/Minigame/UI/TugOfWarRoomCell";
  static constexpr std::int32_t kTeamPlayers = 5;

  // Set on the template.
  Engine::Ref<Engine::Button> _redTeamButton;
  Engine::Ref<Engine::Text> _redTeamCount;
  Engine::Ref<Engine::Button> _blueTeamButton;
  Engine::Ref<Engine::Text> _blueTeamCount;
  Engine::Ref<Engine::Button> _joinButton;

  TugOfWarRoomCell() = default;
  TugOfWarRoomCell(const TugOfWarRoomCell& other) = default;

  void Init(const Engine::SessionInfo& session, JoinAction join);
  void InitEmptyCell(std::int32_t slot, CreateAction create);
  // 0 red, 1 blue.
  void OnSelectTeam(std::int32_t teamIndex);
  void OnJoinOrCreateRoom();
  // The avatar takes the tug-of-war pose when it is spawned in the game.
  static void JoinEmptyRoom();
  void Update() override;

 private:
  void BindJoin(std::function<void()> onClick);

  JoinAction _join;
};

}  // namespace Plimora
