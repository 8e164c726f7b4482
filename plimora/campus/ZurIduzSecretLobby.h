// ZurIduzSecretLobby: the lobby of the campus's three secret rooms ("SECRET_PARK", where everyone is
// masked). The backend keeps which thread of the secret-room board each room shows; the lobby fetches
// that list at start and whenever any lobby client announces a change through the lobby's networked
// controller, and hands each slot to its room module (in room order in `_hasModules`). Opening a room
// makes a thread and writes its slot; closing deletes the thread and clears the slot. The lobby
// follows the session it runs in: registered for its callbacks while that is "SECRET_PARK", and the
// client that finds itself alone there spawns the controller. Owned by its GameObject; main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/realtime/INetworkRunnerCallbacks.h"
#include "engine/ui/Button.h"
#include "plimora/campus/ZurIduz.h"

namespace Engine {
class NetworkRunner;
}

namespace Plimora {

class ZurIduzSecretLobby : public ZurIduz, public Engine::INetworkRunnerCallbacks {
 public:
  // ---- the overlay's buttons, taken from the secret-room canvas at start ----
  Engine::Ref<Engine::Button> _roomCreatBtn;
  Engine::Ref<Engine::Button> _roomDeleteBtn;

  ZurIduzSecretLobby() = default;
  ZurIduzSecretLobby(const ZurIduzSecretLobby& other)
      : ZurIduz(other), _roomCreatBtn(other._roomCreatBtn), _roomDeleteBtn(other._roomDeleteBtn) {}

  static ZurIduzSecretLobby* Current() { return _current.get(); }

  std::string_view _currentSceneName() const override { return ParkAreaNamesOf(ParkArea::SecretRoom).scene; }
  std::string_view _defaultSessionName() const override { return PARK_SECRET_ROOM; }
  bool ShouldShowParkBotButton() const override { return false; }
  bool IsConnectedLobbySession() const { return _isConnectedLobbySession; }

  void RequestSecretRoomThreadList();
  // The creation panel's event: a room number that does not read as a decimal is ignored.
  void OnClickCreateRoomThreadBtn(const std::string& roomNo, const std::string& threadTitle,
                                  const std::string& threadExpireTime);
  void CreateSecretRoomThread(int roomNo, std::string threadTitle, std::string threadExpireTime);
  void DeleteSecretRoomThread(int threadSeqNo, int roomNo);
  // Every lobby client fetches again; without a controller yet, this one alone.
  void OnChangedThread();

  void ShowRoomCreateBtn(std::function<void()> action) { ShowButton(_roomCreatBtn.get(), std::move(action)); }
  void ShowRoomDeleteBtn(std::function<void()> action) { ShowButton(_roomDeleteBtn.get(), std::move(action)); }
  void HideRoomCreateBtn() { HideButton(_roomCreatBtn.get()); }
  void HideRoomDeleteBtn() { HideButton(_roomDeleteBtn.get()); }
  void MoveTo1FPortal() { MoveToParkArea(ParkArea::F1); }
  void MoveTo1F() { MoveTo1FPortal(); }
  void SpawnController(Engine::NetworkRunner* runner);

  void OnSceneLoadDone(Engine::NetworkRunner* runner) override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static void ShowButton(Engine::Button* button, std::function<void()> action);
  static void HideButton(Engine::Button* button);
  static Engine::Task<> Fetch(Engine::Ref<ZurIduzSecretLobby> self);
  static Engine::Task<> Create(Engine::Ref<ZurIduzSecretLobby> self, int roomNo, std::string title,
                               std::string expiry);
  static Engine::Task<> Delete(Engine::Ref<ZurIduzSecretLobby> self, int threadSeqNo, int roomNo);
  void FollowSession();
  void Unregister();

  bool _isConnectedLobbySession = false;
  Engine::NetworkRunner* _registeredRunner = nullptr;
  static inline Engine::Ref<ZurIduzSecretLobby> _current;
};

}  // namespace Plimora
