// SceneChangeArea: the trigger volume that takes the player to another scene, to the visited host's
// town or into one of the homes: a plain scene load alone, a session entry in a shared session. It
// leaves the next scene's spawn pose when entered and reserves the return pose for the home moves.
// Its moves are the scene's event wiring's entry points (and other places call some). Owned by its
// GameObject; main thread only.
//
//   area->OnTriggerEnterEvent.Add([area] { area->MoveToScene("DownTown"); });
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "plimora/world/SpawnSetting.h"
#include "plimora/world/TriggerArea.h"

namespace Plimora {

class SceneChangeArea : public TriggerArea {
 public:
  static constexpr const char* kNoTwinHome = "웬들 홈을 생성해야 합니다.";
  static constexpr const char* kTwinHomeDownloadFailed = "네트워크 오류로 인하여\n홈파일을 얻어오는데 실패하였습니다.";

  // Where the player stands after the change; set on the template, may be absent.
  Engine::Ref<SpawnSetting> _sceneChangedSpawnPos;

  Engine::Event<> OnMoveScene;

  SceneChangeArea() = default;
  SceneChangeArea(const SceneChangeArea& other) = default;

  SpawnSetting* ReturnSpawn() const { return _sceneChangedSpawnPos.get(); }
  void SetDynamicChangedSpawn(SpawnSetting* spawn) { _dynamicChangedSpawn = spawn; }

  void MoveToScene(const std::string& name);
  void MoveToUserTown();
  void OnSingleHomeTriggerEnter();
  void MoveToSingleHome();
  void MoveToUserTwinHome();
  void MoveToFamilyHome();
  void MoveToDreamHome();
  void MoveToUserDreamHome();
  void MoveToUserFamilyHome();
  void OnFailedDownloadTwinHome();
  // While the loading canvas fades, a move is dropped.
  static bool IsFading();

 protected:
  void PrepareToTriggerEnterEventInvoke() override;

 private:
  void Reserve() const;

  Engine::Ref<SpawnSetting> _dynamicChangedSpawn;
};

}  // namespace Plimora
