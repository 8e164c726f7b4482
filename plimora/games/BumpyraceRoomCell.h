// BumpyraceRoomCell: one room of the bump-race lobby: its players over the room's limit and a button
// that joins it, or makes the room of an empty slot; a closed room (racing or full) cannot be
// joined. Owned by its GameObject under the lobby's rooms root; main thread only.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "plimora/games/MinigameRoomCell.h"

namespace Plimora {

class BumpyraceRoomCell : public MinigameRoomCell {
 public:
  static constexpr const char* kBlueprintPath = "Blueprints/Minigame/UI/BumpyraceRoomCell";
  static constexpr std::int32_t kRoomPlayers = 10;

  // Set on the template.
  Engine::Ref<Engine::Text> _playerCount;
  Engine::Ref<Engine::Button> _button;

  BumpyraceRoomCell() = default;
  BumpyraceRoomCell(const BumpyraceRoomCell& other) = default;

  void Init(const Engine::SessionInfo& session, JoinAction join);
  void Init(std::int32_t slot, CreateAction create);
  void OnJoinOrCreateRoom();

 private:
  JoinAction _join;
};

}  // namespace Plimora
