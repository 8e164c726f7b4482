// MinigamePlaceBlueprints: the templates the minigame places are made from ("Blueprints/Minigame/
// Place/…"): the town's playground entrances with the pose players come back to, and the race
// course: track, obstacles of each kind, check points, dead zones, start barrier, finish line and the
// spawn points. Geometry is the engine's cube, coloured per kind. ApplyFields sets what a layout
// node's fields say. Register once at start; main thread only.
#pragma once

#include "engine/assets/PlaceLayout.h"

namespace Plimora {

class MinigamePlaceBlueprints {
 public:
  static constexpr const char* kLetsRunEntrance = "Blueprints/Minigame/Place/LetsRunEntrance";
  static constexpr const char* kTugofWarEntrance = "Blueprints/Minigame/Place/TugofWarEntrance";
  static constexpr const char* kTrack = "Blueprints/Minigame/Place/Track";
  static constexpr const char* kObstacle = "Blueprints/Minigame/Place/Obstacle";
  static constexpr const char* kCheckPoint = "Blueprints/Minigame/Place/CheckPoint";
  static constexpr const char* kDeadZone = "Blueprints/Minigame/Place/DeadZone";
  static constexpr const char* kStartBarrier = "Blueprints/Minigame/Place/StartBarrier";
  static constexpr const char* kFinishLine = "Blueprints/Minigame/Place/FinishLine";
  static constexpr const char* kSpawnPoints = "Blueprints/Minigame/Place/SpawnPoints";
  static constexpr const char* kSun = "Blueprints/Minigame/Place/Sun";
  static constexpr const char* kTugRedSide = "Blueprints/Minigame/Place/TugRedSide";
  static constexpr const char* kTugBlueSide = "Blueprints/Minigame/Place/TugBlueSide";
  static constexpr const char* kTugRope = "Blueprints/Minigame/Place/TugRope";
  static constexpr const char* kTugSign = "Blueprints/Minigame/Place/TugSign";
  static constexpr const char* kTugSpawnSetting = "Blueprints/Minigame/Place/TugSpawnSetting";

  // The town's farm and jump-game buildings with their interiors (MinigameTownBuildings.cpp).
  static constexpr const char* kMiboFarm = "Blueprints/Minigame/Place/MiboFarm";
  static constexpr const char* kMiboFarmIndoor = "Blueprints/Minigame/Place/MiboFarmIndoor";
  static constexpr const char* kMiboPang = "Blueprints/Minigame/Place/MiboPang";
  static constexpr const char* kMiboPangIndoor = "Blueprints/Minigame/Place/MiboPangIndoor";
  static constexpr int kFarmSoils = 4;
  static constexpr int kJumpPlatforms = 6;
  static constexpr float kJumpSeconds = 120;

  static void Register();
  static void RegisterTownBuildings();
  // "kind": "Stun" or "Follow" on an obstacle; "points": how many spawn points, one metre apart.
  static void ApplyFields(Engine::GameObject& made, const Engine::PlaceNode& node);
};

}  // namespace Plimora
