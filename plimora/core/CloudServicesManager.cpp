#include "plimora/core/CloudServicesManager.h"

namespace Plimora {

void CloudServicesManager::Initialize() { _initialized = true; }

bool CloudServicesManager::CleanUp(bool force) { return force && ISingleton::CleanUp(true); }

}  // namespace Plimora
