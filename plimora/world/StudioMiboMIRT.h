// StudioMiboMIRT: the studio hall's entrance in the town: a store that takes the player straight back
// inside when the town loads while the player was last inside it (a scene change made from within
// the hall), and that marks the user as having been at the studio. Owned by its GameObject in the
// town scene; main thread only.
#pragma once

#include "plimora/world/MiboTownIndoor.h"
#include "plimora/world/MiboTownStore.h"

namespace Plimora {

class StudioMiboMIRT : public MiboTownStore {
 public:
  static constexpr const char* kVisitedStudioKey = "ExpInstallStudioMibo";
  static constexpr float kReturnLoadingSeconds = 1.0f;

  StudioMiboMIRT() = default;
  StudioMiboMIRT(const StudioMiboMIRT& other) = default;

 protected:
  void OnStart() override;
};

}  // namespace Plimora
