// MiboTownEvents: the town's timed invitations. So far the studio guide: some time after the town
// has loaded, once no NPC dialog is open, the guide fairy invites a user who has never been at the
// studio entrance, while the server's content switch for it is on. Owned by its GameObject in the
// town scene; the guide stops with it. Main thread only.
#pragma once

#include <cstdint>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"

namespace Plimora {

class MiboTownEvents : public Engine::Behaviour {
 public:
  static constexpr std::int32_t Seq_GuideStudioMiboMIRT_Install = 1;
  static constexpr double kGuideDelaySeconds = 70.0;
  static constexpr const char* kVisitedStudioKey = "ExpInstallStudioMibo";
  static constexpr const char* kGuidePopup = "StudioMiboMIRTGuidePopup";

  MiboTownEvents() = default;
  MiboTownEvents(const MiboTownEvents& other) : Engine::Behaviour(other) {}

  static Engine::Task<bool> Can_GuideStudioMiboMIRT_Install();
  Engine::Task<> GuideStudioMiboMIRT_Install();

  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Task<> RunGuide();

  Engine::CancellationTokenSource _lifetime;
};

}  // namespace Plimora
