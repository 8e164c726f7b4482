// The session entries of the visits and moves, logged until sessions connect.
#include <string>

#include "engine/core/Log.h"
#include "plimora/core/ChangeSceneHelper.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

void SessionManager::GotoUserHome() {
  Engine::Debug::Log("[SessionManager] GotoUserHome : " + std::to_string(HostUserSeqNo()));
}

void SessionManager::GotoUserGround() {
  Engine::Debug::Log("[SessionManager] GotoUserGround : " + std::to_string(HostUserSeqNo()));
}

void SessionManager::GotoUserFamilyHome() {
  Engine::Debug::Log("[SessionManager] GotoUserFamilyHome : " + std::to_string(HostFamilySeqNo()));
}

void SessionManager::GoToMediaRoom() { Engine::Debug::Log("[SessionManager] GoToMediaRoom"); }

void SessionManager::LeaveUserSession() {
  SetMode(SessionMode::Single);
  ChangeSceneHelper::CleanupObjectsAndChangeScene("MiboLobby");
}

}  // namespace Plimora
