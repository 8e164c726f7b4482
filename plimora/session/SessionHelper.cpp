/*
 * Picks one of four ways back from two facts, a visit being on and the town being forced, and
 * leaves the work to the session manager or the scene change.
 */
#include "plimora/session/SessionHelper.h"

#include "plimora/core/ChangeSceneHelper.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

void SessionHelper::ConnectToPrevSession(bool forceGotoMiboTown, const SpawnSetting* spawnSetting) {
  SessionManager* sessions = SessionManager::GetInstance();
  // No manager counts as no visit, so the pointer is followed only in the two visiting branches.
  const bool visiting = sessions && sessions->Mode() != SessionManager::SessionMode::Single;
  if (visiting && forceGotoMiboTown)
    sessions->GoToUserTown(sessions->HostUserSeqNo(), spawnSetting);
  else if (visiting)
    sessions->ConnectNotSceneChange();
  else if (forceGotoMiboTown)
    ChangeSceneHelper::CleanupSessionAndChangeScene("MiboTown");
}

// With no host set this is the signed-in user's own number, not -1.
std::int32_t SessionHelper::VisitUserSeq() { return SessionManager::Instance()->HostUserSeqNo(); }

}  // namespace Plimora
