// ICollisionHandler: what a component implements to hear of solid contacts beginning, lasting and
// ending, when one of the two colliders belongs to a moving (non-kinematic) rigid body. Called like
// ITriggerHandler. Main thread only.
//
//   class Pet : public Engine::Behaviour, public Engine::ICollisionHandler {
//     void OnCollisionEnter(const Engine::Collision& c) override { if (IsFloor(c.gameObject())) Land(); }
//   };
#pragma once

namespace Engine {

class Collision;

class ICollisionHandler {
 public:
  virtual ~ICollisionHandler() = default;
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

}  // namespace Engine
