// TownTalkAssets: registers the built-in event talks that the town's own features play (the studio
// guide's invitation). The shipped client calls it once at start (again after an engine reset in
// tests). Main thread only.
#pragma once

namespace Plimora {

class TownTalkAssets {
 public:
  static void Register();
};

}  // namespace Plimora
