// LobbyTesting: the session fixture with other users' clients around custom lobbies: rooms they open
// in a lobby with the room properties, and clients that only watch a lobby's lists. Tests only; main
// thread.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/realtime/NetworkRunner.h"
#include "engine/realtime/SessionInfo.h"
#include "plimora/session/SessionTesting.h"

namespace Plimora::Testing {

// Lives on its client's runner object, so it goes with the runner.
struct LobbyWatcher : Engine::Behaviour, Engine::INetworkRunnerCallbacks {
  void OnSessionListUpdated(Engine::NetworkRunner*, const std::vector<Engine::SessionInfo>& sessions) override {
    latest = sessions;
  }
  const Engine::SessionInfo* Find(const std::string& name) const {
    auto it = std::find_if(latest.begin(), latest.end(), [&](const auto& s) { return s.Name() == name; });
    return it == latest.end() ? nullptr : &*it;
  }
  std::vector<Engine::SessionInfo> latest;
};

class LobbyTest : public SessionTest {
 protected:
  // Another user's room in the lobby, with the given session properties and player limit.
  Engine::NetworkRunner* PeerRoom(std::int32_t user, const std::string& room, const std::string& lobby,
                                  std::map<std::string, std::int32_t> properties, std::int32_t limit = 10,
                                  int sceneIdx = -1) {
    Engine::NetworkRunner* runner = NewClient("Peer" + std::to_string(user));
    Engine::StartGameArgs args;
    args.SessionName = room;
    args.CustomLobbyName = lobby;
    args.Scene = sceneIdx;
    args.PlayerCount = limit;
    args.SessionProperties = std::move(properties);
    args.AccessToken = backend.TEST_IssueToken(user);
    Engine::Task<Engine::StartGameResult> started = runner->StartGame(args);
    EXPECT_TRUE(TickUntil([&] { return started.IsCompleted(); }));
    return started.IsCompleted() && started.Result().Ok ? runner : nullptr;
  }
  Engine::NetworkRunner* PeerRoom(std::int32_t user, const std::string& room, const std::string& lobby,
                                  std::int32_t roomIndex, std::int32_t limit = 10, int sceneIdx = -1) {
    return PeerRoom(user, room, lobby, {{"roomIndex", roomIndex}, {"TeamRed", 0}, {"TeamBlue", 0}}, limit, sceneIdx);
  }
  LobbyWatcher& Watch(const std::string& lobby) {
    Engine::NetworkRunner* runner = NewClient("Watcher");
    auto* watcher = runner->gameObject()->AddComponent<LobbyWatcher>();
    runner->AddCallbacks(watcher);
    Engine::Task<Engine::StartGameResult> joined = runner->JoinSessionLobby(lobby, backend.TEST_IssueToken(7777));
    EXPECT_TRUE(TickUntil([&] { return joined.IsCompleted() && joined.Result().Ok; }));
    return *watcher;
  }
  // The signed-in user's runner is in that room.
  bool InRoom(const std::string& room) {
    return TickUntil([&] {
      return Sessions().IsNetworkRunning() && Sessions().SRunner()->CurrentSessionName() == room &&
             Sessions().LastConnectedRoomName() == room;
    });
  }

 private:
  Engine::NetworkRunner* NewClient(const std::string& name) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    Engine::DontDestroyOnLoad(object);
    peers.emplace_back(object);
    return object->AddComponent<Engine::NetworkRunner>();
  }
};

}  // namespace Plimora::Testing
