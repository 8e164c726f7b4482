// MiboTownIndoor: the indoor part of a town store, placed under the town while the player is inside:
// its spawn point, the canvases it lends the town canvas, its exit trigger and the overlay pair that
// leads back to the town. Leaving through either hands the way out to the store. Owned by its
// GameObject (the indoor template's root); main thread only.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"

namespace Plimora {

class MiboTownStore;

class MiboTownIndoor : public Engine::Behaviour {
 public:
  // The named spawn pose that brings the player back out of the store after a scene load.
  static constexpr const char* kOutdoorSpawnPoint = "OutdoorSpawnPoint";

  // Set on the template; each may be absent.
  Engine::Ref<Engine::Transform> _spawnPoint;
  std::vector<Engine::Ref<Engine::RectTransform>> _childCanvases;
  Engine::Ref<Engine::GameObject> _exitTriggerCollider;
  Engine::Ref<Engine::Collider> _npcCollider;

  MiboTownIndoor() = default;
  MiboTownIndoor(const MiboTownIndoor& other) = default;

  Engine::Transform* SpawnPoint() const { return _spawnPoint.get(); }
  MiboTownStore* Store() const;
  void SetMiboTownStore(MiboTownStore* store);
  // Lends the child canvases to the town canvas, keeping their local placement.
  void SetMiboTownCanvas(Engine::RectTransform* canvas);
  void ActivateAllCanvases();
  void DeactiveAllCanvases();
  virtual void OnGoOutsideStore();
  void OnDeactivateExitCollider();
  void OnDeactivateNPCCollider();
  virtual void EnterDoneEvent();
  virtual void ShowOutButtonUI();
  virtual void HideOutButtonUI();

  void Start() override { OnStart(); }

 protected:
  virtual void OnStart();

 private:
  Engine::Ref<MiboTownStore> _store;
};

}  // namespace Plimora
