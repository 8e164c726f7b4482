// TownSignBlueprints: the templates of the town's sign and name props: the town sign's title tag
// (named by the default bundle) and the popups of town signs, building names and wise sayings. Register
// once at start-up and after each engine reset in tests, before the UI manager is made. Main thread.
#pragma once

namespace Plimora {

class TownSignBlueprints {
 public:
  static void Register();
};

}  // namespace Plimora
