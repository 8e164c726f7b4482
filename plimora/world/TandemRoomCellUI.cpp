/*
 * Fills a room cell's two team counters from its model and gates its buttons: a team button by the
 * places left, the join button by what the event system has selected. A pick stores the team index
 * in the shared Client; closing the join button later leaves that index as it is.
 */
#include "plimora/world/TandemRoomCellUI.h"

#include <string>

#include "engine/ui/EventSystem.h"
#include "plimora/core/Client.h"
#include "plimora/core/TextFormat.h"

namespace Plimora {

namespace {

void ShowTeam(Engine::Text* text, Engine::Button* button, std::int32_t count, std::int32_t capacity) {
  if (text) text->SetText(TextFormat::Format("{0}/{1}", {std::to_string(count), std::to_string(capacity)}));
  // With a capacity of 2, a count of 2 closes the button and 1 leaves it open.
  if (button) button->SetInteractable(count < capacity);
}

bool Is(const Engine::GameObject* selected, const Engine::Ref<Engine::Button>& button) {
  return button && selected == button->gameObject();
}

}  // namespace

void TandemRoomCellUI::OnAssignedModel(const std::shared_ptr<TandemRoomModel>& model) {
  RoomCellUI<TandemRoomModel>::OnAssignedModel(model);
  if (!model) return;
  const std::int32_t capacity = TeamCapacity(*model);
  ShowTeam(_redTeamPlayersCount.get(), _redTeamButton.get(), model->femalePlayerCount(), capacity);
  ShowTeam(_blueTeamPlayersCount.get(), _blueTeamButton.get(), model->malePlayerCount(), capacity);
}

void TandemRoomCellUI::OnSelectTeam(std::int32_t teamIndex) {
  Client::Instance()->SetMultiSessionTeamIndex(teamIndex);
  if (Engine::Button* join = Button()) join->SetInteractable(true);
}

void TandemRoomCellUI::Update() {
  Engine::Button* join = Button();
  if (!join) return;
  const Engine::GameObject* selected = Engine::EventSystem::current()->currentSelectedGameObject();
  // The cell's own button counts too, or selecting it to join would close it.
  if (!selected || !(Is(selected, _redTeamButton) || Is(selected, _blueTeamButton) || Is(selected, button)))
    join->SetInteractable(false);
}

}  // namespace Plimora
