// MissionSystem: the scripted missions of one scene: registers run-time copies of mission assets,
// routes reports (mission code, category, target, count) to the running ones, keeps those completed
// here, and the map of the missions the user completed as last loaded from the backend (loaded when
// the system starts and after every save). One per scene that runs missions; owned by its GameObject;
// main thread only.
//
//   MissionSystem::Instance()->ReceiveReport("MakeFriends", category.get(), target.get(), 1);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "plimora/games/Category.h"
#include "plimora/games/Mission.h"
#include "plimora/games/TaskTarget.h"

namespace Plimora {

class MissionSystem : public Engine::Behaviour {
 public:
  static constexpr std::int32_t kUserMissionPage = 1;
  static constexpr std::int32_t kUserMissionsPerPage = 10000;

  Engine::Event<Mission&> onMissionRegistered;
  Engine::Event<Mission&> onMissionCompleted;
  // A load of the completed map arrived; its argument is the load's number (see LoadsRequested).
  Engine::Event<std::int32_t> onUserCompletedMissionsLoaded;

  MissionSystem() = default;
  // A copy starts with empty lists and map and no listeners.
  MissionSystem(const MissionSystem& other) : Engine::Behaviour(other) {}

  // The scene's system, found among its active objects on first use; null when it has none.
  static MissionSystem* Instance();

  const std::vector<std::shared_ptr<Mission>>& ActiveMissions() const { return _activeMissions; }
  const std::vector<std::shared_ptr<Mission>>& CompletedMissions() const { return _completedMissions; }
  const std::map<std::string, std::string>& UserCompletedMissions() const { return _userCompletedMissions; }
  bool IsInitialized() const { return _isInitialized; }
  // Loads of the completed map asked for so far, and the number of the one the map holds.
  std::int32_t LoadsRequested() const { return _loadsRequested; }
  std::int32_t LoadedFrom() const { return _loadedFrom; }
  static std::string UserFurnitureCountKey();

  std::shared_ptr<Mission> Register(const std::shared_ptr<Mission>& mission);
  void ReceiveReport(const std::string& missionCode, const Category* category, const TaskTarget* target,
                     std::int32_t successCount);
  void ReceiveReport(const std::string& missionCode, const std::optional<std::string>& categoryText,
                     const TaskTargetValue& targetValue, std::int32_t successCount);
  static void ReceiveReport(const std::vector<std::shared_ptr<Mission>>& missions, const std::string& missionCode,
                            const std::optional<std::string>& categoryText, const TaskTargetValue& targetValue,
                            std::int32_t successCount);

  bool ContainsInActiveMissions(const Mission& mission) const;
  bool ContainsInCompletedMissions(const Mission& mission) const;
  bool ContainsInUserCompletedMissions(const Mission& mission) const;

  // A failed or empty answer keeps the map and the flag.
  Engine::Task<> GetUserCompletedMissions(std::int32_t pageNo, std::int32_t itemCountPage);
  void ShowDialog(const std::shared_ptr<Mission>& mission);

  static void OnSaveIntData(const std::string& key, std::int32_t num);
  static std::int32_t GetSavedIntData(const std::string& key);

  void Start() override;
  void OnDestroy() override;

 private:
  void OnMissionCompleted(Mission& mission);

  static Engine::Ref<MissionSystem> _instance;
  std::vector<std::shared_ptr<Mission>> _activeMissions;
  std::vector<std::shared_ptr<Mission>> _completedMissions;
  std::map<std::string, std::string> _userCompletedMissions;
  bool _isInitialized = false;
  std::int32_t _loadsRequested = 0;
  std::int32_t _loadedFrom = 0;
};

}  // namespace Plimora
