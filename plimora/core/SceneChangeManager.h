// SceneChangeManager: the one way to change scene. So far only its life as a service: it refuses a
// clean-up without force, so it survives every return to the start scene; the scene changes and
// the loading screen come with their own work. One per process (ISingleton); main thread only.
#pragma once

#include "plimora/core/ISingleton.h"

namespace Plimora {

class SceneChangeManager : public ISingleton<SceneChangeManager> {
 public:
  bool CleanUp(bool force) override;
};

}  // namespace Plimora
