#include "plimora/core/SceneChangeManager.h"

namespace Plimora {

bool SceneChangeManager::CleanUp(bool force) { return force && ISingleton::CleanUp(true); }

}  // namespace Plimora
