/*
 * Polls the zoom in Update and answers each change with one Ease coroutine, whose target is a
 * multiple of the scale captured in Awake.
 */
#include "plimora/avatar/ScalerForCameraZoom.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace Plimora {

Engine::Vector3 ScalerForCameraZoom::TargetScale() const { return _originScale * (Zoom() * _deltaScaleOffset); }

void ScalerForCameraZoom::Awake() {
  if (!_targetObj) return;
  _originScale = _targetObj->transform()->localScale();
  _targetObj->transform()->SetLocalScale(TargetScale());
}

void ScalerForCameraZoom::OnEnable() {
  _lastZoom = Zoom();
  if (_targetObj) _targetObj->transform()->SetLocalScale(TargetScale());
}

void ScalerForCameraZoom::Update() {
  if (Zoom() == _lastZoom) return;
  _lastZoom = Zoom();
  if (!_targetObj) return;
  // Ease starts from the current scale, so replacing a running one causes no jump; two at once
  // would overwrite each other's scale.
  if (_scaleChangeRoutine) StopCoroutine(_scaleChangeRoutine);
  _scaleChangeRoutine = StartCoroutine(Ease(_targetObj->transform()->localScale(), TargetScale()));
}

Engine::Routine ScalerForCameraZoom::Ease(Engine::Vector3 from, Engine::Vector3 to) {
  float elapsed = 0;
  while (true) {
    elapsed += Engine::Time::deltaTime() * _lerpSpeed;
    // elapsed may overshoot, say to 1.04; the last step then uses t = 1.
    const float t = Engine::Mathf::Clamp01(elapsed);
    if (_targetObj) _targetObj->transform()->SetLocalScale(from + (to - from) * t);
    if (elapsed >= 1) break;
    co_await Engine::NextFrame();
  }
  _scaleChangeRoutine = {};
}

}  // namespace Plimora
