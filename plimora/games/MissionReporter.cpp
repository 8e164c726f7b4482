/*
 * Hands a report on to the scene's mission system, which is looked up afresh for each send, so a
 * reporter keeps no pointer to it; a null category or target is passed along.
 */
#include "plimora/games/MissionReporter.h"

#include "engine/core/Log.h"
#include "plimora/games/MissionSystem.h"

namespace Plimora {

void MissionReporter::Send(const std::string& missionCode, const Category* category, const TaskTarget* target,
                           std::int32_t count) {
  if (MissionSystem* system = MissionSystem::Instance()) {
    system->ReceiveReport(missionCode, category, target, count);
  } else {
    Engine::Debug::Log("[MissionReporter] no mission system in the scene; report dropped: " + missionCode);
  }
}

void MissionReporter::OnReport() { Send(_missionCode, _category.get(), _taskTarget.get(), _countToAdd); }

}  // namespace Plimora
