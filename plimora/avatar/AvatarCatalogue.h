// AvatarCatalogue: the items built into the app: the slot defaults every outfit falls back on (hair,
// top, bottoms and shoes 1) and the eleven secret masks of the anonymous look, as templates bound
// to the body's skeleton, gathered in the catalogue asset the asset manager reads. Registered once,
// on first need. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "plimora/avatar/AvatarFigure.h"

namespace Plimora {

class AvatarCatalogue {
 public:
  // Registers the item templates and the catalogue asset.
  static void Register();
  // The template of a built-in item made of the body's boxes in one colour, registered under the
  // item's name on first use (outfits of fixed costume sets use these too).
  static Engine::GameObject* PaintedItem(const std::string& name, const std::vector<AvatarFigure::Box>& boxes,
                                         Engine::Color color);
};

}  // namespace Plimora
