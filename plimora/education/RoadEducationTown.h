// RoadEducationTown: the controller of a loaded education town, and the process-wide state of the
// education town (which town, which class, which mode, the one town file) that features read before
// and inside the town. So far the state, whether the town runs a class, its class-mission manager and
// the request to decorate a town; the download, the town scene and class play come with the education
// towns' own work. Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Application.h"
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
  using PlayModes = PlayModeType;
  static constexpr const char* kTownFileName = "/RoadEducation.town";

  // Set in the scene: the town runs a class (students and their teacher) rather than a visit.
  bool isClassPlayMode = false;

  RoadEducationTown() = default;
  RoadEducationTown(const RoadEducationTown& other) = default;

  static bool IsNull() { return !_instance; }
  static RoadEducationTown* Instance() { return _instance.get(); }

  void Awake() override { _instance = this; }
  // The town's end ends the whole state.
  void OnDestroy() override {
    if (_instance.get() != this) return;
    _instance = nullptr;
    ResetState();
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
  static PlayModeType PlayMode() { return State().playMode; }
  static void SetPlayMode(PlayModeType mode) { State().playMode = mode; }
  // The backend's numbers of the town and of the class; 0 when none.
  static std::int32_t TownSeqNo() { return State().townSeqNo; }
  static void SetTownSeqNo(std::int32_t seqNo) { State().townSeqNo = seqNo; }
  static std::int32_t ClassSeqNo() { return State().classSeqNo; }
  static void SetClassSeqNo(std::int32_t seqNo) { State().classSeqNo = seqNo; }
  // The one education town file; every download replaces it.
  static std::string TownFileName() { return Engine::Application::persistentDataPath().string() + kTownFileName; }

  // The last decorate entry asked for; none until one is, and again after an engine reset.
  static const std::optional<RoadEducationDecorateInfo>& RequestedDecorate() { return DecorateRequest(); }

 private:
  struct TownState {
    std::int32_t townSeqNo = 0;
    std::int32_t classSeqNo = 0;
    PlayModeType playMode = PlayModeType::None;
  };
  static TownState& State() {
    static TownState state;
    static const bool hooked = [] {
      Engine::AddResetHook([] { ResetState(); });
      return true;
    }();
    (void)hooked;
    return state;
  }
  static void ResetState() { State() = TownState{}; }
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
