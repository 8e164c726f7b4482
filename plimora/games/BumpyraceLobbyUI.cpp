/*
 * Gives the shared minigame lobby the rooms of this race: the cell of a listed room joins that
 * session, and the cell of an empty slot opens a room with its index. The entry scene goes into
 * the lobby name and into each join, so rooms are kept apart by where the user came from.
 */
#include "plimora/games/BumpyraceLobbyUI.h"

#include "plimora/games/BumpyraceRoomCell.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

std::string BumpyraceLobbyUI::LobbyName() const {
  return SessionManager::Instance()->BumpyraceLobbyName(EnterSceneName());
}

void BumpyraceLobbyUI::OnCreateBumpyraceRoom(std::int32_t roomIndex) {
  SessionManager::Instance()->JoinBumpyraceSession(roomIndex, EnterSceneName());
}

Engine::GameObject* BumpyraceLobbyUI::CreateListedCell(const Engine::SessionInfo& session) {
  Engine::GameObject* object = CreateCell(BumpyraceRoomCell::kBlueprintPath);
  if (!object) return nullptr;
  object->GetComponent<BumpyraceRoomCell>()->Init(
      session, [self = Engine::Ref<BumpyraceLobbyUI>(this)](const Engine::SessionInfo& listed) {
        // The lobby may be gone when the cell is pressed.
        if (!self) return;
        // The pose has to be stored before the join takes the user away.
        self->StoreReturnPose();
        SessionManager::Instance()->JoinBumpyraceSession(listed, self->EnterSceneName());
      });
  return object;
}

Engine::GameObject* BumpyraceLobbyUI::CreateEmptyCell(std::int32_t slot) {
  Engine::GameObject* object = CreateCell(BumpyraceRoomCell::kBlueprintPath);
  if (!object) return nullptr;
  object->GetComponent<BumpyraceRoomCell>()->Init(slot, [self = Engine::Ref<BumpyraceLobbyUI>(this)](std::int32_t index) {
    if (!self) return;
    self->StoreReturnPose();
    self->OnCreateBumpyraceRoom(index);
  });
  return object;
}

}  // namespace Plimora
