#include "plimora/session/SessionManager.h"

namespace Plimora {

bool SessionManager::CleanUp(bool force) { return force && ISingleton::CleanUp(true); }

}  // namespace Plimora
