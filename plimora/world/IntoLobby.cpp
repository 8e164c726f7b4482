/*
 * Ties a named spawn setting to the player's stay in the lobby: stored after the base class's
 * entry step, removed before its exit step runs.
 */
#include "plimora/world/IntoLobby.h"

#include "plimora/core/SceneChangeManager.h"
#include "plimora/world/IndoorBase.h"
#include "plimora/world/TempPlaneSpawnSetting.h"

namespace Plimora {

void IntoLobby::EnterDoneEvent() {
  MiboTownIndoor::EnterDoneEvent();
  // Without a landing plane nothing is stored.
  if (Engine::Transform* plane = TempPlaneSpawnSetting::SpawnSetting())
    SceneChangeManager::Instance()->SetNamedSpawnSetting(IndoorBase::kTempPlaneSpawnPoint, plane->position(),
                                                         plane->rotation());
}

void IntoLobby::OnGoOutsideStore() {
  SceneChangeManager::Instance()->RemoveNamedSpawnSetting(IndoorBase::kTempPlaneSpawnPoint);
  MiboTownIndoor::OnGoOutsideStore();
}

}  // namespace Plimora
