// HomeExit: the exit marker of a floor-plan home: an area that leads back to the town, with an
// arrow and an animated sign whose forward is the exit's facing. The floor-plan builder places one
// at each entrance and calls UpdateRay once, which turns a marker facing away from the house
// around. Owned by its GameObject; main thread only.
//
//   HomeExit* exit = marker->GetComponent<HomeExit>();
//   exit->UpdateRay();                 // faces into the house (walls on layer 15)
//   exit->SetActiveHomeExit(false);    // hidden until the tutorial shows it
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/world/SceneChangeArea.h"

namespace Engine {
class Animator;
}

namespace Plimora {


class HomeExit : public Engine::Behaviour {
 public:
  // The layer the floor-plan builder puts the walls it makes on.
  static constexpr int kWallLayer = 15;
  static constexpr float kRayHeight = 2.0f;
  static constexpr float kRayLength = 100.0f;

  // Set on the template.
  Engine::Ref<SceneChangeArea> _changeArea;
  Engine::Ref<Engine::Animator> _exitAnimator;
  Engine::Ref<Engine::GameObject> _exitArrow;

  HomeExit() = default;
  HomeExit(const HomeExit& other) = default;

  SceneChangeArea* ChangeArea() const { return _changeArea.get(); }
  bool ShouldRayShot() const { return _shouldRayShot; }

  void SetActiveHomeExit(bool value);
  // Only while the facing is still to be found: a wall within reach ahead keeps the facing, none
  // turns the marker about its up axis.
  void UpdateRay();

  void Start() override;

 private:
  bool _shouldRayShot = true;
};

}  // namespace Plimora
