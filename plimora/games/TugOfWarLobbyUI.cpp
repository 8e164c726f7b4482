/*
 * Names the lobby after the entry scene, fills it with room cells and turns a press in a cell into
 * a session join through the SessionManager. A listed cell joins the session it was given, while
 * an empty one goes through OnCreateTugOfWarRoom with its slot as the room index. Both paths store
 * the return pose before the join starts.
 */
#include "plimora/games/TugOfWarLobbyUI.h"

#include "plimora/games/TugOfWarRoomCell.h"
#include "plimora/core/Client.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

std::string TugOfWarLobbyUI::LobbyName() const {
  return SessionManager::Instance()->TugOfWarLobbyName(EnterSceneName());
}

void TugOfWarLobbyUI::OnCreateTugOfWarRoom(std::int32_t roomIndex) {
  SessionManager::Instance()->JoinTugOfWarSession(roomIndex, EnterSceneName());
}

Engine::GameObject* TugOfWarLobbyUI::CreateListedCell(const Engine::SessionInfo& session) {
  Engine::GameObject* object = CreateCell(TugOfWarRoomCell::kBlueprintPath);
  if (!object) return nullptr;
  // The cell keeps this callback, so it holds a Ref and does nothing once the lobby is gone.
  object->GetComponent<TugOfWarRoomCell>()->Init(
      session, [self = Engine::Ref<TugOfWarLobbyUI>(this)](const Engine::SessionInfo& listed) {
        if (!self) return;
        self->StoreReturnPose();
        SessionManager::Instance()->JoinTugOfWarSession(listed, self->EnterSceneName());
      });
  return object;
}

Engine::GameObject* TugOfWarLobbyUI::CreateEmptyCell(std::int32_t slot) {
  Engine::GameObject* object = CreateCell(TugOfWarRoomCell::kBlueprintPath);
  if (!object) return nullptr;
  object->GetComponent<TugOfWarRoomCell>()->InitEmptyCell(slot, [self = Engine::Ref<TugOfWarLobbyUI>(this)](std::int32_t index) {
    if (!self) return;
    self->StoreReturnPose();
    self->OnCreateTugOfWarRoom(index);
  });
  return object;
}

// -1 is neither red (0) nor blue (1), so no earlier pick carries over.
void TugOfWarLobbyUI::OnLobbyClosed() {
  if (Client* client = Client::GetInstance()) client->SetMultiSessionTeamIndex(-1);
}

}  // namespace Plimora
