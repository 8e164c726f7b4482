#include "plimora/campus/ZurIduzOutside.h"

#include "plimora/world/MiboTown.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora {

void ZurIduzOutside::Awake() {
  if (!_townWarpArea) return;
  _townWarpArea->SetDynamicChangedSpawn(SpawnSetting::CreateSpawnSetting(_townReturnPos, _townReturnRotate));
}

void ZurIduzOutside::MoveToTown() {
  if (_townWarpArea) _townWarpArea->MoveToScene(MiboTown::kSceneName);
}

}  // namespace Plimora
