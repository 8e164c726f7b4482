// AvatarAssetManager: the holder of the avatar's asset bundles. So far only its life as a service:
// it refuses a clean-up without force and survives every return to the start scene; the bundles
// come with the avatar's own work. One per process (ISingleton); main thread only.
#pragma once

#include "plimora/core/ISingleton.h"

namespace Plimora {

class AvatarAssetManager : public ISingleton<AvatarAssetManager> {
 public:
  bool CleanUp(bool force) override;
};

}  // namespace Plimora
