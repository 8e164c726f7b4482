/*
 * Turns a room's model into one connect call: the space gives scene and lobby, the model gives
 * session name, slot and player limit, and the same call serves an empty room and a live one.
 */
#include "plimora/session/RoomCellUI.h"

#include "engine/core/Log.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/core/Utility.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

void RoomCellShared::JoinOrCreateRoom(const RoomModel& model) {
  if (!model.multiSessionData) {
    Engine::Debug::LogError("The room \"" + model.name + "\" has no space; not joined");
    return;
  }
  const MultiSessionData& space = *model.multiSessionData;
  SessionManager::Instance()->ConnectToMinigameSession(Utility::GetSceneBuildIdByName(space.SceneName), model.name,
                                                       space.LobbyName(), model.id, model.maxPlayerCount,
                                                       SceneChangeManager::Instance()->CurrentSceneName());
}

}  // namespace Plimora
