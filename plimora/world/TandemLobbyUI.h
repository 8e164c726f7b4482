// TandemLobbyUI: the room list of the Tandem studio, one cell per room with each team's players. Its
// cells come from the shipped cell template; the studio's space is set on the panel in the scene. A
// managed panel owned by its GameObject under the studio lobby panel; main thread only.
#pragma once

#include "engine/core/GameObject.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/session/MultiSessionLobbyUI.h"
#include "plimora/world/TandemRoomCellUI.h"

namespace Plimora {

class TandemLobbyUI : public MultiSessionLobbyUI<TandemRoomCellUI, TandemRoomModel> {
 public:
  TandemLobbyUI() = default;
  TandemLobbyUI(const TandemLobbyUI& other) = default;

 protected:
  TandemRoomCellUI* UIItemBlueprintComponent() override {
    Engine::GameObject* cell =
        ResourceManager::Load<Engine::GameObject>(TandemRoomCellUI::TandemRoomCell, ".blueprint");
    return cell ? cell->GetComponent<TandemRoomCellUI>() : nullptr;
  }
};

}  // namespace Plimora
