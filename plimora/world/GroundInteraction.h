// GroundInteraction: the spot of a user's ground plot: while the player stands at it the town row
// shows the ground-twin button and the plot its state sign. Acts only in the town. Owned by its
// GameObject beside the plot; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "plimora/editing/MiboGround.h"
#include "plimora/world/InteractionBase.h"
#include "plimora/world/TownInteractionBtnGroup.h"

namespace Plimora {

class GroundInteraction : public InteractionBase {
 public:
  // Set on the object.
  Engine::Ref<MiboGround> _owner;

  void OnStartInteraction() override {
    TownInteractionBtnGroup* row = TownInteractionBtnGroup::Instance();
    if (!row || !_owner) return;
    row->ShowGroundTwinBtn(_owner.get(), _owner->ReturnSpawn());
    _owner->ShowStateUI();
  }
  void OnFinshInteraction() override {
    TownInteractionBtnGroup* row = TownInteractionBtnGroup::Instance();
    if (!row) return;
    row->HideGroundTwinBtn();
    if (_owner) _owner->HideStateUI();
  }
};

}  // namespace Plimora
