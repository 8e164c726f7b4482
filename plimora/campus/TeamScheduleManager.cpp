/*
 * Asks the backend for one team's month and keeps the answer, passing success and failure alike
 * through OnAnswer, which stores the result and then runs the pending action.
 */
#include "plimora/campus/TeamScheduleManager.h"

#include <utility>

#include "plimora/backend/NetworkManager.h"

namespace Plimora {

void TeamScheduleManager::GetTeamSchedule(const std::string& teamCode, int targetYear, int targetMonth,
                                          Action onSuccess, const Action& /*onFailure*/) {
  _currentTeamCode = teamCode;
  _getTeamScheduleAction = std::move(onSuccess);
  Engine::Ref<TeamScheduleManager> self(this);
  Network::NetworkManager::Instance()->GetTeamSchedule(
      teamCode, std::to_string(targetYear), std::to_string(targetMonth),
      [self](const Network::TeamSchedule& schedule) {
        if (self) self->OnAnswer(schedule);
      },
      [self] {
        if (self) self->OnAnswer(std::nullopt);
      });
}

void TeamScheduleManager::OnAnswer(std::optional<Network::TeamSchedule> schedule) {
  // Stored before the action runs, so the action already reads the new month, or no month after a
  // failure.
  _teamSchedule = std::move(schedule);
  // A copy: the action may ask for another month, which replaces the pending one.
  if (Action action = _getTeamScheduleAction) action();
}

}  // namespace Plimora
