// TeamScheduleManager: the team calendar's loaded month: the events of the team asked last. A month
// answer, or its failure (no month held), runs the one pending action: a later request replaces it,
// so whichever answer comes last decides what is held. One per process (ISingleton); main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "plimora/backend/TeamSchedule.h"
#include "plimora/core/ISingleton.h"

namespace Plimora {

class TeamScheduleManager : public ISingleton<TeamScheduleManager> {
 public:
  using Action = std::function<void()>;

  TeamScheduleManager() = default;
  TeamScheduleManager(const TeamScheduleManager& other) = default;

  const std::optional<Network::TeamSchedule>& Schedule() const { return _teamSchedule; }
  const std::string& CurrentTeamCode() const { return _currentTeamCode; }
  void SetScheduleData(const Network::TeamSchedule& data) { _teamSchedule = data; }

  // Year and month go without padding; onFailure is not kept, the pending action runs either way.
  void GetTeamSchedule(const std::string& teamCode, int targetYear, int targetMonth, Action onSuccess,
                       const Action& onFailure = {});

 private:
  void OnAnswer(std::optional<Network::TeamSchedule> schedule);

  std::optional<Network::TeamSchedule> _teamSchedule;
  std::string _currentTeamCode;
  Action _getTeamScheduleAction;
};

}  // namespace Plimora
