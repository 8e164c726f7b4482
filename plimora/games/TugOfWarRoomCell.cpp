/*
 * Fills a cell from a listed session or as an empty slot, and binds the join button to match. A
 * team pick stores the team index in the client and opens the join button; Update shuts that
 * button again as soon as the selection leaves the cell's three buttons. A join press first marks
 * the player as playing tug of war, then runs the lobby's action.
 */
#include "plimora/games/TugOfWarRoomCell.h"

#include <utility>

#include "engine/ui/EventSystem.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/core/Client.h"

namespace Plimora {

namespace {

// A team at half the room is full and its button shuts: with half 5, a count of 3 leaves it open
// and 5 closes it.
void ShowTugTeam(Engine::Text* text, Engine::Button* button, std::int32_t count, std::int32_t half, bool open) {
  if (text) text->SetText(MinigameRoomCell::CountText(count, half));
  if (button) button->SetInteractable(open && count != half);
}

bool IsSelectedTugButton(const Engine::GameObject* selected, const Engine::Ref<Engine::Button>& button) {
  return button && selected == button->gameObject();
}

}  // namespace

void TugOfWarRoomCell::Init(const Engine::SessionInfo& session, JoinAction join) {
  _session = session;
  _join = std::move(join);
  ShowThumbnail(RoomIndexOf(session));
  const std::int32_t half = session.MaxPlayers() / 2;
  ShowTugTeam(_redTeamCount.get(), _redTeamButton.get(), session.Property("TeamRed").value_or(0), half,
              session.IsOpen());
  ShowTugTeam(_blueTeamCount.get(), _blueTeamButton.get(), session.Property("TeamBlue").value_or(0), half,
              session.IsOpen());
  BindJoin([self = Engine::Ref<TugOfWarRoomCell>(this)] {
    if (self) self->OnJoinOrCreateRoom();
  });
  // BindJoin only replaces the listener, so a closed room has to shut the button here.
  if (_joinButton && !session.IsOpen()) _joinButton->SetInteractable(false);
}

void TugOfWarRoomCell::InitEmptyCell(std::int32_t slot, CreateAction create) {
  // Drops what an earlier Init left, so OnJoinOrCreateRoom has no old room to join.
  _session.reset();
  _join = nullptr;
  ShowThumbnail(slot);
  ShowTugTeam(_redTeamCount.get(), _redTeamButton.get(), 0, kTeamPlayers, true);
  ShowTugTeam(_blueTeamCount.get(), _blueTeamButton.get(), 0, kTeamPlayers, true);
  // Captures the slot and the action but not the cell, so it needs no Ref check.
  BindJoin([slot, create = std::move(create)] {
    JoinEmptyRoom();
    if (create) create(slot);
  });
}

void TugOfWarRoomCell::BindJoin(std::function<void()> onClick) {
  if (!_joinButton) return;
  // A cell filled again would otherwise also run the action of its former room.
  _joinButton->onClick.RemoveAllListeners();
  _joinButton->onClick.AddListener(std::move(onClick));
}

void TugOfWarRoomCell::OnSelectTeam(std::int32_t teamIndex) {
  Client::Instance()->SetMultiSessionTeamIndex(teamIndex);
  if (_joinButton) _joinButton->SetInteractable(true);
}

void TugOfWarRoomCell::OnJoinOrCreateRoom() {
  JoinEmptyRoom();
  if (_join && _session) _join(*_session);
}

void TugOfWarRoomCell::JoinEmptyRoom() {
  if (Client* client = Client::GetInstance())
    if (Player* player = client->Player())
      if (PlayerController* controller = player->playerController.get()) controller->SetIsPlayingTugOfWar(true);
}

void TugOfWarRoomCell::Update() {
  if (!_joinButton) return;
  const Engine::GameObject* selected = Engine::EventSystem::current()->currentSelectedGameObject();
  // With nothing selected, none of the three matches and the join button shuts too.
  if (!IsSelectedTugButton(selected, _redTeamButton) && !IsSelectedTugButton(selected, _blueTeamButton) &&
      !IsSelectedTugButton(selected, _joinButton))
    _joinButton->SetInteractable(false);
}

}  // namespace Plimora
