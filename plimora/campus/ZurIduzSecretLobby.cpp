/*
 * Runs a lobby's life from a session it polls for to backend calls whose results end up in the
 * room modules. FollowSession, called on each Update, turns the session name into one moment of
 * arrival, which registers the callbacks and may spawn the controller. Changes run as detached
 * tasks: Create and Delete write to the backend, then call OnChangedThread, which leads back to
 * Fetch and to Init on the rooms. Each task holds a Ref to the lobby and tests it after waiting,
 * because the object can be destroyed in between.
 */
#include "plimora/campus/ZurIduzSecretLobby.h"

#include <charconv>
#include <vector>

#include "engine/realtime/NetworkPrefabTable.h"
#include "engine/realtime/NetworkRunner.h"
#include "plimora/backend/BoardType.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/campus/SecretRoomCanvas.h"
#include "plimora/campus/SecretRoomCreate.h"
#include "plimora/campus/SessionSecretLobbyController.h"
#include "plimora/campus/ZurIduzSecretRoom.h"
#include "plimora/session/SessionManager.h"
#include "plimora/session/SessionRunner.h"

namespace Plimora {
namespace {

using Network::BoardType;
using Network::MiboNetworkManager;
using Network::SecretRoomThread;

SessionRunner* LobbyRunner() {
  SessionManager* sessions = SessionManager::GetInstance();
  return sessions ? sessions->SRunner() : nullptr;
}

}  // namespace

void ZurIduzSecretLobby::Awake() {
  ZurIduz::Awake();
  _current = this;
}

void ZurIduzSecretLobby::Start() {
  ZurIduz::Start();
  if (SecretRoomCanvas* canvas = SecretRoomCanvas::Make()) {
    _roomCreatBtn = canvas->roomCreateBtn;
    _roomDeleteBtn = canvas->roomDeleteBtn;
    // The handler holds a Ref rather than a bare pointer, so a click that arrives after the lobby
    // is destroyed does nothing.
    if (SecretRoomCreate* create = canvas->secretRoomCreate.get())
      create->OnClickCreateBtn.Add([self = Engine::Ref<ZurIduzSecretLobby>(this)](
                                       const std::string& room, const std::string& title, const std::string& expiry) {
        if (self) self->OnClickCreateRoomThreadBtn(room, title, expiry);
      });
  }
  // Hiding has to follow the assignments above: before them both references are empty and
  // HideButton returns at once.
  HideRoomCreateBtn();
  HideRoomDeleteBtn();
  RequestSecretRoomThreadList();
}

void ZurIduzSecretLobby::OnDestroy() {
  Unregister();
  // Another lobby's Awake may already have replaced _current, so it is cleared only while it still
  // names this object.
  if (_current.get() == this) _current = nullptr;
  ZurIduz::OnDestroy();
}

void ZurIduzSecretLobby::Update() { FollowSession(); }

void ZurIduzSecretLobby::FollowSession() {
  SessionRunner* session = LobbyRunner();
  Engine::NetworkRunner* runner = session ? session->Runner() : nullptr;
  if (!runner) return;
  const std::string name = session->CurrentSessionName();
  // The flag makes this run once per arrival rather than on each frame. An empty session name
  // matches neither branch, so the lobby stays connected until another name appears.
  if (!_isConnectedLobbySession && name == PARK_SECRET_ROOM) {
    Unregister();
    runner->AddCallbacks(this);
    _registeredRunner = runner;
    _isConnectedLobbySession = true;
    // The lobby's scene loaded before this object could listen: that moment is now.
    OnSceneLoadDone(runner);
  } else if (_isConnectedLobbySession && !name.empty() && name != PARK_SECRET_ROOM) {
    _isConnectedLobbySession = false;
  }
}

void ZurIduzSecretLobby::Unregister() {
  SessionRunner* session = LobbyRunner();
  // A runner that is gone took its list with it.
  if (_registeredRunner && session && session->Runner() == _registeredRunner) _registeredRunner->RemoveCallbacks(this);
  _registeredRunner = nullptr;
}

void ZurIduzSecretLobby::OnSceneLoadDone(Engine::NetworkRunner* runner) {
  if (!runner || SessionSecretLobbyController::Instance()) return;
  // The count includes the local player: 1 means nobody else is here, while with 2 the controller
  // is left to the other client.
  if (runner->ActivePlayers().size() == 1) SpawnController(runner);
}

void ZurIduzSecretLobby::SpawnController(Engine::NetworkRunner* runner) {
  SessionSecretLobbyController::Register();
  runner->Spawn(Engine::NetworkPrefabTable::Find(SessionSecretLobbyController::kTemplate), std::nullopt, std::nullopt,
                runner->LocalPlayer());
}

void ZurIduzSecretLobby::RequestSecretRoomThreadList() { Fetch(this).Forget(); }

Engine::Task<> ZurIduzSecretLobby::Fetch(Engine::Ref<ZurIduzSecretLobby> self) {
  std::optional<std::vector<SecretRoomThread>> list = co_await MiboNetworkManager::Instance().GetSecretRoomThreadList();
  if (!self) co_return;
  // Module position picks the slot. With a list of two and three rooms, positions 0 and 1 get
  // their records and position 2 gets a default one; a failed fetch gives each room a default one.
  for (std::size_t i = 0; i < self->_hasModules.size(); ++i) {
    auto* room = dynamic_cast<ZurIduzSecretRoom*>(self->_hasModules[i].get());
    if (!room) continue;
    room->Init(list && i < list->size() ? (*list)[i] : SecretRoomThread());
  }
}

void ZurIduzSecretLobby::OnClickCreateRoomThreadBtn(const std::string& roomNo, const std::string& threadTitle,
                                                    const std::string& threadExpireTime) {
  int room = -1;
  const auto [end, error] = std::from_chars(roomNo.data(), roomNo.data() + roomNo.size(), room);
  // The whole text must be consumed: "2" passes, while "2a" stops early, and "" or a number too
  // large for int sets an error.
  if (error != std::errc() || end != roomNo.data() + roomNo.size()) return;
  CreateSecretRoomThread(room, threadTitle, threadExpireTime);
}

void ZurIduzSecretLobby::CreateSecretRoomThread(int roomNo, std::string threadTitle, std::string threadExpireTime) {
  Create(this, roomNo, std::move(threadTitle), std::move(threadExpireTime)).Forget();
}

Engine::Task<> ZurIduzSecretLobby::Create(Engine::Ref<ZurIduzSecretLobby> self, int roomNo, std::string title,
                                          std::string expiry) {
  MiboNetworkManager& client = MiboNetworkManager::Instance();
  std::optional<Network::Thread> thread = co_await client.CreateThread(BoardType::SercretRoomBoard, title);
  // The thread comes first because the slot stores its number; without a thread the slot is left
  // untouched.
  if (!thread) co_return;
  const bool written = co_await client.SetSecretRoomThreadInfo(roomNo, thread->threadSeqNo, expiry);
  // The lobby is needed only for the announcement, so the slot is written even if the lobby has
  // gone meanwhile.
  if (written && self) self->OnChangedThread();
}

void ZurIduzSecretLobby::DeleteSecretRoomThread(int threadSeqNo, int roomNo) { Delete(this, threadSeqNo, roomNo).Forget(); }

Engine::Task<> ZurIduzSecretLobby::Delete(Engine::Ref<ZurIduzSecretLobby> self, int threadSeqNo, int roomNo) {
  MiboNetworkManager& client = MiboNetworkManager::Instance();
  if (!co_await client.DeleteThread(BoardType::SercretRoomBoard, threadSeqNo)) co_return;
  // The slot is cleared only after the backend has deleted the thread, so a refused delete leaves
  // the room as it was.
  const bool written = co_await client.SetSecretRoomThreadInfo(roomNo, -1, std::string());
  if (written && self) self->OnChangedThread();
}

void ZurIduzSecretLobby::OnChangedThread() {
  if (SessionSecretLobbyController* controller = SessionSecretLobbyController::Instance())
    controller->OnRoomChangedRpc();
  else
    RequestSecretRoomThreadList();
}

void ZurIduzSecretLobby::ShowButton(Engine::Button* button, std::function<void()> action) {
  if (!button) return;
  button->gameObject()->SetActive(true);
  button->onClick.AddListener(std::move(action));
}

void ZurIduzSecretLobby::HideButton(Engine::Button* button) {
  if (!button) return;
  button->gameObject()->SetActive(false);
  // The listeners go together with the button, so the next ShowButton starts with just its own
  // action.
  button->onClick.RemoveAllListeners();
}

}  // namespace Plimora
