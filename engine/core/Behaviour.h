// Behaviour: a component that can be enabled and that receives the engine's lifecycle hooks:
//   Awake once, when its object is first active in the hierarchy (at once inside AddComponent or
//   Instantiate for an active object, even when the behaviour is disabled); OnEnable on every
//   activation and enable; Start once, before its first Update; Update, LateUpdate, FixedUpdate each
//   frame while active and enabled; OnDisable on deactivation and before destruction; OnDestroy when
//   destroyed after having woken. Nothing runs on an inactive object.
// Routines started on a behaviour stop when its object is deactivated or destroyed (not on disable).
// Main thread only.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Engine {

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Runs the routine's first step at once; later steps run in the frame loop. Refused (logged, null
  // handle) when the object is inactive.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine handle);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base versions only note that a behaviour has none of its own, so the frame loop stops calling
  // them; an override should not call them.
  virtual void Update() { noHook_ |= kNoUpdate; }
  virtual void LateUpdate() { noHook_ |= kNoLateUpdate; }
  virtual void FixedUpdate() { noHook_ |= kNoFixedUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_), noHook_(other.noHook_) {}

 private:
  friend class World;
  friend class GameObject;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not yet
  static constexpr std::uint8_t kNoUpdate = 1, kNoLateUpdate = 2, kNoFixedUpdate = 4;
  std::uint8_t noHook_ = 0;
  std::int32_t listIndex_[4] = {-1, -1, -1, -1};  // place in the fixed, update, late and live lists
};

}  // namespace Engine
