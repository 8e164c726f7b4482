/*
 * Turns each floor change into one space-usage request to the backend; only the usage code differs
 * between floors.
 */
#include "plimora/world/PlazaToLounge.h"

#include "plimora/backend/NetworkManager.h"

namespace Plimora {

void PlazaToLounge::OnMoveToFirstFloor() { Network::NetworkManager::Instance()->CreateUserSpaceUsage(kPlazaUsage); }

void PlazaToLounge::OnMoveToSecondFloor() { Network::NetworkManager::Instance()->CreateUserSpaceUsage(kLoungeUsage); }

}  // namespace Plimora
