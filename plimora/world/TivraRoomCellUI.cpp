/*
 * Fills the cell from its room: with 7 of 8 players it reads "7/8" and can be joined, with 8 the
 * button is off.
 */
#include "plimora/world/TivraRoomCellUI.h"

#include "plimora/core/TextFormat.h"

namespace Plimora {

void TivraRoomCellUI::OnAssignedModel(const std::shared_ptr<TivraRoomModel>& model) {
  RoomCellUI<TivraRoomModel>::OnAssignedModel(model);
  if (!model) return;
  if (label)
    label->SetText(
        TextFormat::Format("{0}/{1}", {std::to_string(model->PlayerCount()), std::to_string(model->maxPlayerCount)}));
  if (Engine::Button* join = Button()) join->SetInteractable(model->PlayerCount() < model->maxPlayerCount);
}

}  // namespace Plimora
