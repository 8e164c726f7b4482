#include "plimora/editing/MiboGround.h"

#include "plimora/editing/HomeJsonManager.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

bool MiboGround::CanEnterGround() const {
  const SessionManager* sessions = SessionManager::Instance();
  if (_isFamilyGround) return HomeJsonManager::IsExistUserFamilyHomeJson(sessions->HostFamilySeqNo());
  return HomeJsonManager::IsExistGroundJsonFile(sessions->HostUserSeqNo(), BuildedIdx());
}

}  // namespace Plimora
