// ITriggerHandler: what a component implements to hear of colliders entering, staying in and leaving
// a trigger. Called in the fixed step (exits also at once when a collider is disabled or destroyed) on
// the components of both objects and of their rigid bodies' objects. Main thread only.
//
//   class Gate : public Engine::Behaviour, public Engine::ITriggerHandler {
//     void OnTriggerEnter(Engine::Collider& other) override { if (other.CompareTag("Player")) Open(); }
//   };
#pragma once

namespace Engine {

class Collider;

class ITriggerHandler {
 public:
  virtual ~ITriggerHandler() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace Engine
