// RoadEducationTown: the controller of a loaded education town. So far whether one is loaded,
// whether it runs a class, the class-wide play mode, its class-mission manager and the request to decorate a town; the
// download, the town scene and class play come with the education towns' own work. Owned by its
// GameObject; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "plimora/education/ClassMissionManager.h"
#include "plimora/education/RoadEducationDecorateInfo.h"

namespace Plimora {

class RoadEducationTown : public Engine::Behaviour {
 public:
  // How an education town is being played; None while none is.
  enum class PlayModeType : std::int32_t { None = 0, Decorate = 1, Class = 2 };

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

  // The class-mission manager of a town loaded in class mode; null otherwise. The town's load in
  // class mode is what fills the slot.
  Plimora::ClassMissionManager* ClassMissionManager() const { return _classMissionManager.get(); }
  void SetClassMissionManager(Plimora::ClassMissionManager* manager) { _classMissionManager = manager; }

  // Until the town download and its scene exist, a decorate entry is only kept and logged.
  static void StartDecorate(const RoadEducationDecorateInfo& info) {
    std::string line("[RoadEducationTown] StartDecorate : ");
    line.append(std::to_string(info.educationTownSeqNo)).append(" ").append(info.educationTownSceneName);
    Engine::Debug::Log(line);
    DecorateRequest() = info;
  }
  // Class-wide: the places that differ while a town is played read it; the town's play sets it.
  static PlayModeType PlayMode() { return PlayModeSlot(); }
  static void SetPlayMode(PlayModeType mode) { PlayModeSlot() = mode; }

  // The last decorate entry asked for; none until one is, and again after an engine reset.
  static const std::optional<RoadEducationDecorateInfo>& RequestedDecorate() { return DecorateRequest(); }

 private:
  static PlayModeType& PlayModeSlot() {
    static PlayModeType mode = PlayModeType::None;
    static const bool hooked = [] {
      Engine::AddResetHook([] { mode = PlayModeType::None; });
      return true;
    }();
    (void)hooked;
    return mode;
  }
  static std::optional<RoadEducationDecorateInfo>& DecorateRequest() {
    static std::optional<RoadEducationDecorateInfo> request;
    static const bool hooked = [] {
      Engine::AddResetHook([] { request.reset(); });
      return true;
    }();
    (void)hooked;
    return request;
  }

  static inline Engine::Ref<RoadEducationTown> _instance;
  Engine::Ref<Plimora::ClassMissionManager> _classMissionManager;
};

}  // namespace Plimora
