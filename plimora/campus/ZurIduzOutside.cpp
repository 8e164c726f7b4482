/*
 * Hands the stored town return pose either to the grounds' warp area or, on the direct way out, to
 * the scene change manager.
 */
#include "plimora/campus/ZurIduzOutside.h"

#include "plimora/core/ChangeSceneHelper.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/world/MiboTown.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora {

void ZurIduzOutside::Awake() {
  if (!_townWarpArea) return;
  // The pose is read here, so the campus door has to write it before the grounds awake.
  _townWarpArea->SetDynamicChangedSpawn(SpawnSetting::CreateSpawnSetting(_townReturnPos, _townReturnRotate));
}

void ZurIduzOutside::MoveToTown() {
  if (_townWarpArea) _townWarpArea->MoveToScene(MiboTown::kSceneName);
}

void ZurIduzOutside::LeaveToTown() {
  if (SceneChangeArea::IsFading()) return;
  SceneChangeManager::Instance()->SetSpawnSetting(_townReturnPos, _townReturnRotate);
  ChangeSceneHelper::CleanupSessionAndChangeScene(MiboTown::kSceneName);
}

}  // namespace Plimora
