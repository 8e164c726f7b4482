// SpaceBlueprints: the builders of the templates the space builders copy: the built-in text panel,
// poly-line and wall tile, and the components, doorways and tiles that the downloaded bundles name
// (a bundle's blueprint entry resolves to one of these by path). Register once at start-up, after
// each engine reset in tests. Main thread.
#pragma once

namespace ZARARezaz {

class SpaceBlueprints {
 public:
  static void Register();
};

}  // namespace ZARARezaz
