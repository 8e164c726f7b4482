// RoadEducationTown: the controller of a loaded education town. So far only whether one is loaded
// and whether it runs a class; decorating, class play and the teacher's call come with the
// education towns' own work. Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace Plimora {

class RoadEducationTown : public Engine::Behaviour {
 public:
  // Set in the scene: the town runs a class (students and their teacher) rather than a visit.
  bool isClassPlayMode = false;

  RoadEducationTown() = default;
  RoadEducationTown(const RoadEducationTown& other) = default;

  static bool IsNull() { return !_instance; }
  static RoadEducationTown* Instance() { return _instance.get(); }

  void Awake() override { _instance = this; }
  void OnDestroy() override {
    if (_instance.get() == this) _instance = nullptr;
  }

  bool IsClassPlayMode() const { return isClassPlayMode; }
  // The teacher calls the class: until the come-to-teacher popup exists, the call is only logged.
  void MoveToTeacher() { Engine::Debug::Log("[RoadEducationTown] MoveToTeacher"); }

 private:
  static inline Engine::Ref<RoadEducationTown> _instance;
};

}  // namespace Plimora
