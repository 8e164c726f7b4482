// FurnitureBlueprints: the templates the furniture placement copies from the home bundle: bathroom
// fixtures, shower panels, kitchen and closet modules, stairs and the small TV stand (the other room
// set pieces are the home editor's, HomeBlueprints). Each is a plain box standing on the floor with
// its collider; modules and panels are one unit wide along their own x, and every piece faces its
// own +z. Registered by TwinHomeBlueprints::Register; main thread.
#pragma once

namespace Plimora {

class FurnitureBlueprints {
 public:
  static void Register();
};

}  // namespace Plimora
