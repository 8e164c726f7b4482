/*
 * Sets a lobby cell up in one of two modes: a session's cell joins it, an empty slot's cell asks
 * for a room to be made there. Either Init can follow the other, since each replaces the stored
 * session and join action.
 */
#include "plimora/games/BumpyraceRoomCell.h"

#include <utility>

namespace Plimora {

void BumpyraceRoomCell::Init(const Engine::SessionInfo& session, JoinAction join) {
  _session = session;
  _join = std::move(join);
  ShowThumbnail(RoomIndexOf(session));
  if (_playerCount) _playerCount->SetText(CountText(session.PlayerCount(), session.MaxPlayers()));
  if (!_button) return;
  // Without this a refilled cell would also run its earlier action on a click.
  _button->onClick.RemoveAllListeners();
  _button->onClick.AddListener([self = Engine::Ref<BumpyraceRoomCell>(this)] {
    if (self) self->OnJoinOrCreateRoom();
  });
  _button->SetInteractable(session.IsOpen());
}

void BumpyraceRoomCell::Init(std::int32_t slot, CreateAction create) {
  _session.reset();
  _join = nullptr;
  ShowThumbnail(slot);
  if (_playerCount) _playerCount->SetText(CountText(0, kRoomPlayers));
  if (!_button) return;
  _button->onClick.RemoveAllListeners();
  _button->onClick.AddListener([slot, create = std::move(create)] {
    if (create) create(slot);
  });
  _button->SetInteractable(true);
}

void BumpyraceRoomCell::OnJoinOrCreateRoom() {
  if (_join && _session) _join(*_session);
}

}  // namespace Plimora
