// TivraRoomCellUI: the cell of one drama-house room: how full it is, "{0}/{1}", and a join button
// that takes players only while there is room. Owned by its GameObject under the lobby's items root;
// main thread only.
#pragma once

#include <memory>

#include "plimora/session/RoomCellUI.h"
#include "plimora/world/TivraRoomModel.h"

namespace Plimora {

class TivraRoomCellUI : public RoomCellUI<TivraRoomModel> {
 public:
  static constexpr const char* TivraRoomCell = "Blueprints/NewBlueprints/UI/MIRT/MultiSession/TivraRoomCell";

  TivraRoomCellUI() = default;
  TivraRoomCellUI(const TivraRoomCellUI& other) = default;

 protected:
  void OnAssignedModel(const std::shared_ptr<TivraRoomModel>& model) override;
};

}  // namespace Plimora
