// SessionManager: joins and leaves the shared realtime sessions. So far only what the scene changer
// and the full clean-up change use: the session mode, whether a session runs (none does until the
// sessions come with their own work), the runner, the shut-down and the networked scene change; and
// what the minimap and the main menu use: the host's number, the session object and the (logged)
// town visit. It refuses a clean-up without force (only the full clean-up scene change forces it); Empty makes it
// exist. One per process (ISingleton); main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "plimora/core/ISingleton.h"
#include "plimora/session/SessionGuestManager.h"
#include "plimora/session/SessionRunner.h"

namespace Plimora {

class SpawnSetting;

class SessionManager : public ISingleton<SessionManager> {
 public:
  enum class SessionMode : std::int32_t { Single = 0, Guest = 1, Host = 2, MultiSession = 3 };

  // Nothing: calling it makes the session manager exist.
  void Empty() {}

  SessionMode Mode() const { return _mode; }
  // Joining sessions comes with the sessions' own work; until then tests put the mode in place.
  void TEST_SetMode(SessionMode mode) { _mode = mode; }
  // True while no realtime session runs.
  bool IsShutdown() const { return _isShutdown; }
  // Sessions start with their own work; until then tests say that one runs.
  void TEST_SetShutdown(bool isShutdown) { _isShutdown = isShutdown; }
  void SetIsShutDown(bool isShutdown) { _isShutdown = isShutdown; }
  // The name other users see; the signed-in user's nickname until secret rooms draw one.
  std::string NickName() const;
  // The visited host's nickname; the signed-in user's own when none is known.
  std::string HostUserNickName() const;
  void UpdateHostNickName(const std::string& nickname) { _hostUserNickName = nickname; }
  // Ends a visit: Single mode, no host, and the full clean-up change to the lobby scene.
  void LeaveUserSession();
  // The mask of the anonymous look, 0..10; -1 while none was drawn.
  std::int32_t SecretMaskIdx() const { return _secretMaskIdx; }
  void TEST_SetSecretMaskIdx(std::int32_t index) { _secretMaskIdx = index; }
  // A session runs on an office-campus scene under a name marked "SECRET_PARK".
  bool IsSecretSession();
  bool IsNetworkRunning() const { return _runner && _runner->IsRunning(); }
  // The runner; made under the manager when there is none.
  SessionRunner* SRunner();

  // Runs the action once the runner has stopped (at once when it is not running).
  void ShutDown(std::function<void()> shutDownAction, bool willStartAsShared);
  // The session's scene change to the build index, for every client of the session.
  void MoveScene(int sceneIdx);

  // Starts, without waiting, the visit to the town of the user (-99: the open town); the spawn
  // setting may be null. Until sessions connect, the visit is only logged.
  void GoToUserTown(std::int32_t userSeqNo, const SpawnSetting* spawnSetting);
  // After a town invitation was sent: without a session, the visit to the user's own town; in a
  // session, host mode so that the guest can join. Until sessions connect, both are only logged.
  void InviteGuest();
  // The family home's shared session; callers do not await it. Until sessions connect, the entry is
  // only logged.
  Engine::Task<> GoToFamilyRoomAsync();
  // The user number of the host whose space is visited; the signed-in user's own when none is.
  std::int32_t HostUserSeqNo() const;
  void SetHostUserSeqNo(std::int32_t userSeqNo) { _hostUserSeqNo = userSeqNo; }
  // The visited host's family number; the signed-in user's own family's when none is visited.
  std::int32_t HostFamilySeqNo() const;
  void SetHostFamilySeqNo(std::int32_t familySeqNo) { _hostFamilySeqNo = familySeqNo; }
  // The session's one carrier of session-wide remote calls, or null; a second, different one is
  // refused while the first lives.
  SessionGuestManager* GuestManager() const { return _guestManager.get(); }
  bool SetGuestManager(SessionGuestManager* guestManager);

  bool CleanUp(bool force) override;

 private:
  Engine::Ref<SessionGuestManager> _guestManager;
  std::int32_t _hostUserSeqNo = -1;
  std::string _hostUserNickName;
  std::int32_t _hostFamilySeqNo = -1;
  std::int32_t _secretMaskIdx = -1;
  SessionMode _mode = SessionMode::Single;
  bool _isShutdown = true;
  Engine::Ref<SessionRunner> _runner;
};

}  // namespace Plimora
