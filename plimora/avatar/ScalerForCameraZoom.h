// ScalerForCameraZoom: scales one object with the player camera's zoom, easing to each new scale
// over 1 / _lerpSpeed seconds, so it grows as the quarter view pulls back. Placed on scene objects;
// owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "plimora/avatar/CameraController.h"

namespace Plimora {

class ScalerForCameraZoom : public Engine::Behaviour {
 public:
  // Set on the object.
  Engine::Ref<Engine::GameObject> _targetObj;
  Engine::Ref<CameraController> _cameraController;
  float _deltaScaleOffset = 1;
  float _lerpSpeed = 1;

  ScalerForCameraZoom() = default;
  ScalerForCameraZoom(const ScalerForCameraZoom& other) = default;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  Engine::Vector3 TargetScale() const;
  float Zoom() const { return _cameraController ? _cameraController->curZoom() : 1; }
  Engine::Routine Ease(Engine::Vector3 from, Engine::Vector3 to);

  Engine::Vector3 _originScale = Engine::Vector3::one();
  float _lastZoom = 1;
  Engine::Coroutine _scaleChangeRoutine;
};

}  // namespace Plimora
