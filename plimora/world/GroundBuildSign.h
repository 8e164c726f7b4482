// GroundBuildSign: the build sign of a free plot: a trigger volume whose model the scene hides while
// someone stands in it, and which comes back by itself once nobody does. Owned by its GameObject,
// beside its trigger collider; main thread only.
//
//   sign->OnTriggerEnterEvent.Add([sign] { sign->DeactivateModel(); });
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/world/TriggerArea.h"

namespace Plimora {

class GroundBuildSign : public TriggerArea {
 public:
  // Set in the scene; may be absent.
  Engine::Ref<Engine::GameObject> _model;

  GroundBuildSign() = default;
  GroundBuildSign(const GroundBuildSign& other) = default;

  void ActivateModel() { SetModelActive(true); }
  void DeactivateModel() { SetModelActive(false); }

  void Update() override {
    if (!target() && _model && !_model->activeSelf()) _model->SetActive(true);
  }

 private:
  void SetModelActive(bool active) {
    if (_model) _model->SetActive(active);
  }
};

}  // namespace Plimora
