#include "apps/plimora/PlayerCountPrinter.h"

#include <cstdio>

#include "plimora/session/SessionManager.h"
#include "plimora/session/SessionRunner.h"

namespace Plimora::Headless {
namespace {

// The running session's name; once it has stopped (its users leaving as it goes), the last one
// connected.
std::string SessionName(SessionManager& sessions) {
  if (sessions.IsNetworkRunning()) return sessions.SRunner()->CurrentSessionName();
  return sessions.LastConnectedRoomName();
}

}  // namespace

PlayerCountPrinter::~PlayerCountPrinter() {
  if (!listening_) return;
  SessionRunner::RemoveUserJoinHandler(this);
  SessionRunner::RemoveUserLeftHandler(this);
}

void PlayerCountPrinter::Begin() {
  if (listening_) return;
  listening_ = true;
  SessionRunner::AddUserJoinHandler(this);
  SessionRunner::AddUserLeftHandler(this);
}

void PlayerCountPrinter::OnUserJoin(const std::string& /*userSeqNo*/) { PrintWhenChanged(); }
void PlayerCountPrinter::OnUserLeft(const std::string& /*userSeqNo*/) { PrintWhenChanged(); }

// A refreshed user is told as a join again: only a new count (or a new session) is a line.
void PlayerCountPrinter::PrintWhenChanged() {
  SessionManager* sessions = SessionManager::GetInstance();
  if (!sessions) return;
  std::string name = SessionName(*sessions);
  const int count = sessions->UserCnt();
  if (name == lastSession_ && count == lastCount_) return;
  std::printf("session %s: players %d\n", name.c_str(), count);
  std::fflush(stdout);
  lastSession_ = std::move(name);
  lastCount_ = count;
}

}  // namespace Plimora::Headless
