#include "plimora/avatar/AvatarAssetManager.h"

namespace Plimora {

bool AvatarAssetManager::CleanUp(bool force) { return force && ISingleton::CleanUp(true); }

}  // namespace Plimora
