// RoadEducationTown: the controller of a loaded education town, and the process-wide state of the
// education town (which town, which class, which mode, the one town file) that features read before
// and inside the town. At start it loads the town file into the town editor and, in class mode, adds
// the class-mission manager; it is the editor's upload in the town, keeps the town's class missions
// in agreement with the backend, calls students to the teacher, and offers the entries that download
// a town and change into it. Owned by its GameObject; main thread only.
//
//   RoadEducationTown::StartDecorate(info);   // download, set the mode, change scene
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plimora/backend/MiboTownServerData.h"
#include "plimora/education/ClassMissionManager.h"
#include "plimora/education/RoadEducationClassInfo.h"
#include "plimora/education/RoadEducationDecorateInfo.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Plimora {

class RoadEducationTown : public Engine::Behaviour {
 public:
  // How an education town is being played; None while none is.
  enum class PlayModeType : std::int32_t { None = 0, Decorate = 1, Class = 2 };
  using PlayModes = PlayModeType;
  static constexpr const char* kTownFileName = "/RoadEducation.town";
  static constexpr const char* kComeToTeacherPopupName = "RoadEducationComeToTeacherPopup";
  static constexpr int kComeToTeacherSeconds = 3;
  static constexpr const char* kDownloadFailedMessage = "타운 다운로드에 실패했습니다.\n잠시 후 다시 시도해주세요.";

  // ---- set in the scene ----
  // The town's music; empty for none.
  std::string bgmSoundPath;
  // The town runs a class (students and their teacher) rather than a visit.
  bool isClassPlayMode = false;

  RoadEducationTown() = default;
  RoadEducationTown(const RoadEducationTown& other) = default;

  static bool IsNull() { return !_instance; }
  static RoadEducationTown* Instance() { return _instance.get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool IsClassPlayMode() const { return isClassPlayMode || PlayMode() == PlayModeType::Class; }
  // The teacher calls the class: every student but the teacher is asked, and moved after the count.
  void MoveToTeacher();

  // The class-mission manager of a town loaded in class mode; null otherwise.
  Plimora::ClassMissionManager* ClassMissionManager() const { return _classMissionManager.get(); }
  void SetClassMissionManager(Plimora::ClassMissionManager* manager) { _classMissionManager = manager; }

  // The town editor's upload in decorate mode: missions synchronised, the file written, then the town
  // and its picture sent. False outside decorate mode, with nothing written or sent.
  static Engine::Task<bool> SaveTown(Network::MiboTownServerData saveData, std::shared_ptr<Engine::Texture2D> thumbnail);
  // The town's mission start points and the backend's missions brought into agreement, in decorate
  // mode only; false when the backend's list could not be read.
  static Engine::Task<bool> SyncClassMissionBeforeLoadOrSave();

  // The entries: each downloads the town file, then sets the numbers and the mode and enters; they
  // return at once. A failed download shows kDownloadFailedMessage and changes nothing.
  static void StartDecorate(const RoadEducationDecorateInfo& info);
  static void StartClass(const RoadEducationClassInfo& info);
  static void StartMultiSession(const RoadEducationMultiSessionInfo& info);

  // Class-wide: the places that differ while a town is played read it; the entries set it.
  static PlayModeType PlayMode() { return State().playMode; }
  static void SetPlayMode(PlayModeType mode) { State().playMode = mode; }
  // The backend's numbers of the town and of the class; 0 when none.
  static std::int32_t TownSeqNo() { return State().townSeqNo; }
  static void SetTownSeqNo(std::int32_t seqNo) { State().townSeqNo = seqNo; }
  static std::int32_t ClassSeqNo() { return State().classSeqNo; }
  static void SetClassSeqNo(std::int32_t seqNo) { State().classSeqNo = seqNo; }
  // The one education town file; every download replaces it.
  static std::string TownFileName();

  // The last decorate entry asked for; none until one is, and again after an engine reset.
  static const std::optional<RoadEducationDecorateInfo>& RequestedDecorate() { return DecorateRequest(); }

 private:
  struct TownState {
    std::int32_t townSeqNo = 0;
    std::int32_t classSeqNo = 0;
    PlayModeType playMode = PlayModeType::None;
    // Counts the entries that set the state; a town leaving resets only the state it was entered with.
    std::uint64_t entry = 0;
  };
  static TownState& State();
  static void ResetState() { State() = TownState{}; }
  static std::optional<RoadEducationDecorateInfo>& DecorateRequest();

  void OnSceneLoaded();
  static Engine::Task<> LoadData(Engine::Ref<RoadEducationTown> self);
  static Engine::Task<bool> DownloadTown(const RoadEducationMultiSessionInfo& info);
  static Engine::Task<> RunDecorate(RoadEducationDecorateInfo info);
  static Engine::Task<> RunClass(RoadEducationClassInfo info);
  static Engine::Task<> RunMultiSession(RoadEducationMultiSessionInfo info);

  static inline Engine::Ref<RoadEducationTown> _instance;
  Engine::Ref<Plimora::ClassMissionManager> _classMissionManager;
  // The entry this town was made for.
  std::uint64_t _entry = 0;
};

}  // namespace Plimora
