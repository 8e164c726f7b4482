// TownWarpBlueprint: the template "Blueprints/TownWarp" that the floor-plan builder places at each
// entrance of a twin home: so far the exit marker alone (HomeExit), which finds its facing. Register
// once at start-up, after each engine reset in tests. Main thread.
#pragma once

#include <string_view>

namespace Plimora {

class TownWarpBlueprint {
 public:
  static constexpr std::string_view kPath = "Blueprints/TownWarp";
  static void Register();
};

}  // namespace Plimora
