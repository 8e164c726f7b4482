// PetBlueprints: registers what the pets load by path: the decoration table with its item models,
// the pet base asset, the photo camera of the pet HUD and the cafe's hide-and-seek talks. The pet models themselves are the session's
// networked templates (Pet::BuildTemplate). Register may be called again. Main thread only.
#pragma once

namespace Plimora {

class PetBlueprints {
 public:
  static void Register();
};

}  // namespace Plimora
