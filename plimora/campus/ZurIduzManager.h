// ZurIduzManager: the campus's meeting-room service, in least form: the campus canvas makes sure it
// exists. Its reservations come with the meeting rooms' own work. One per process (ISingleton);
// main thread only.
#pragma once

#include "plimora/core/ISingleton.h"

namespace Plimora {

class ZurIduzManager : public ISingleton<ZurIduzManager> {
 public:
  ZurIduzManager() = default;
  ZurIduzManager(const ZurIduzManager& other) = default;

  // Nothing: calling it makes the service exist.
  void Empty() {}
};

}  // namespace Plimora
