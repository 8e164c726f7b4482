// TivraLobbyUI: the room list of the Tivra drama house, one cell per room with how full it is. Its
// cells come from the shipped cell template; the house's space is set on the panel in the scene. A
// managed panel owned by its GameObject under the studio lobby panel; main thread only.
#pragma once

#include "engine/core/GameObject.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/session/MultiSessionLobbyUI.h"
#include "plimora/world/TivraRoomCellUI.h"

namespace Plimora {

class TivraLobbyUI : public MultiSessionLobbyUI<TivraRoomCellUI, TivraRoomModel> {
 public:
  TivraLobbyUI() = default;
  TivraLobbyUI(const TivraLobbyUI& other) = default;

 protected:
  TivraRoomCellUI* UIItemBlueprintComponent() override {
    Engine::GameObject* cell = ResourceManager::Load<Engine::GameObject>(TivraRoomCellUI::TivraRoomCell, ".blueprint");
    return cell ? cell->GetComponent<TivraRoomCellUI>() : nullptr;
  }
};

}  // namespace Plimora
