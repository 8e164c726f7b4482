// TandemRoomCellUI: the cell of one Tandem studio room: each team's players over its half of the
// room ("{0}/{1}") and a button per team that takes players while the team has room. Picking a team
// keeps it for the studio and opens the join button, which stays open only while the player is still
// at the cell's buttons. Owned by its GameObject under the lobby's items root; main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "plimora/session/RoomCellUI.h"
#include "plimora/world/TandemRoomModel.h"

namespace Plimora {

class TandemRoomCellUI : public RoomCellUI<TandemRoomModel> {
 public:
  static constexpr const char* TandemRoomCell = "Blueprints/NewBlueprints/UI/MIRT/MultiSession/TandemRoomCell";

  // Set on the template.
  Engine::Ref<Engine::Button> _redTeamButton;
  Engine::Ref<Engine::Text> _redTeamPlayersCount;
  Engine::Ref<Engine::Button> _blueTeamButton;
  Engine::Ref<Engine::Text> _blueTeamPlayersCount;

  TandemRoomCellUI() = default;
  TandemRoomCellUI(const TandemRoomCellUI& other) = default;

  // Half the room, rounded down.
  static std::int32_t TeamCapacity(const TandemRoomModel& model) { return model.maxPlayerCount / 2; }

  // 0 the red ("Female") team, any other the blue ("Male") one.
  void OnSelectTeam(std::int32_t teamIndex);
  void Update() override;

 protected:
  void OnAssignedModel(const std::shared_ptr<TandemRoomModel>& model) override;
};

}  // namespace Plimora
