// SpecialNPCBlueprints: the templates the town's special NPCs open, registered under the paths the
// bundles name them by: the fruit seller's seed purchase popup. The shipped client calls Register once
// at start (again after an engine reset in tests). Main thread only.
#pragma once

namespace Plimora {

class SpecialNPCBlueprints {
 public:
  static void Register();
};

}  // namespace Plimora
