// TownTalkAssets: registers what the town's talks are made from: the built-in event talks of the
// town's own features (the studio guide's invitation) and the builder of the talk button over dialog
// NPCs, which the default bundle lists. The shipped client calls it once at start (again after an
// engine reset in tests). Main thread only.
#pragma once

namespace Plimora {

class TownTalkAssets {
 public:
  static void Register();
};

}  // namespace Plimora
