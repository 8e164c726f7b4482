// Beanhall: the town's cafe, a store that offers hide-and-seek with the pet through the pet NPC's
// talk while the player stands near with an active pet, and builds the cafe's interior for a game
// (its exit and its NPC switched off: the player can neither leave nor talk meanwhile). Owned by its
// GameObject in the town scene; main thread only.
#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "plimora/world/MiboTownIndoor.h"
#include "plimora/world/MiboTownStore.h"

namespace Plimora {

class PetMinigame;

class Beanhall : public MiboTownStore {
 public:
  static constexpr const char* kHidePointsRoot = "HidePointsRoot";
  static constexpr const char* kPetNpc = "PetNPC";
  static constexpr const char* kPetTalk = "01001";
  static constexpr const char* kGuideNpc = "Nimbi";
  static constexpr const char* kGuideTalk = "02008";

  // Set in the scene.
  Engine::Ref<PetMinigame> _minigame;
  Engine::Ref<Engine::Transform> _petHidingPointsRoot;

  // The pet's invitation and the guide's rules that the cafe's talk plays.
  static void RegisterTalks();

  Beanhall() = default;
  Beanhall(const Beanhall& other) : MiboTownStore(other), _minigame(other._minigame) {}

  // Bound to the cafe's trigger area: the player came near, and left.
  void OnOpenStartPopup();
  void OnCloseStartPopup();
  void CreateIndoorBlueprint();
  void InitPetMinigame();
  void OnDeactivatePoints();
  void OnActivatePoints();
  Engine::GameObject* MinigameIndoorObject() const { return _minigameIndoorObject.get(); }
  void DestroyMinigameIndoor();
  // The offered talk still runs.
  bool IsTalking() const { return _npcDialog && !_npcDialog->IsCompleted(); }

 private:
  std::optional<Engine::Task<>> _npcDialog;
  Engine::Ref<Engine::GameObject> _minigameIndoorObject;
};

}  // namespace Plimora
