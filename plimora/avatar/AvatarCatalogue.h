// AvatarCatalogue: the items built into the app: the slot defaults every outfit falls back on (hair,
// top, bottoms and shoes 1) and the eleven secret masks of the anonymous look, as templates bound
// to the body's skeleton, gathered in the catalogue asset the asset manager reads. Registered once,
// on first need. Main thread only.
#pragma once

namespace Plimora {

class AvatarCatalogue {
 public:
  // Registers the item templates and the catalogue asset.
  static void Register();
};

}  // namespace Plimora
