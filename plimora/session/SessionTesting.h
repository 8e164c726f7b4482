// The fixture the session tests share: the dev backend on loopback with the default profile's user
// signed in, an in-process realtime server that asks that backend whose access tokens its clients
// present (as scripts/run wires them), the build's scenes in their build order, the UI manager for
// popups, and other users' runners in the same process. Tests only; main thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "apps/realtime-server/BackendTokenVerifier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/net/WebRequest.h"
#include "engine/realtime/NetworkRunner.h"
#include "engine/realtime/RealtimeServer.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/core/Utility.h"
#include "plimora/session/SessionCallback.h"
#include "plimora/session/SessionManager.h"
#include "plimora/session/SessionNetworkPrefabs.h"

namespace Plimora::Testing {

class SessionTest : public Network::NetworkManagerTest {
 protected:
  static constexpr std::int32_t kMe = 1001;  // the default profile's user

  void SetUp() override {
    NetworkManagerTest::SetUp();
    Engine::Debug::SetDetailedTraces(true);
    Engine::Screen::SetResolution(1920, 1080);
    UI::UIBlueprints::Register();
    UI::PlimoraUIManager::Instance().Forget();
    RegisterScenes();
    Engine::SceneManager::LoadScene("MiboTown");
    engine.Frames(1);
    Engine::RealtimeServerSettings settings;
    settings.verifyToken = Realtime::BackendTokenVerifier(backend.BaseUrl(), settings.tokenCheckTimeout);
    settings.clientTimeout = std::chrono::milliseconds(1500);
    Customize(settings);
    server = std::make_unique<Engine::RealtimeServer>(settings);
    ASSERT_TRUE(server->Start());
    Engine::NetworkRunner::SetDefaultEndpoint({"127.0.0.1", server->Port()});
    backend.Handle("Account/GetUserInformation", [](const Dev::RecordedRequest& r) {
      const int user = std::stoi(r.Field("userSeqNo").value_or("0"));
      return Dev::Reply::Envelope(200, "ok", {{"userSeqNo", user}, {"nickname", "user" + std::to_string(user)},
                                              {"phoneNo", ""}, {"profileImageFilePath", "p/" + std::to_string(user)}});
    });
    SessionNetworkPrefabs::Register();
    SignIn();
  }
  void TearDown() override {
    // As the full clean-up does: the runner's end is expected, so nothing follows it.
    if (SessionManager* sessions = SessionManager::GetInstance()) {
      if (SessionRunner* runner = sessions->SRunner()) runner->DontCheckDestroy();
      sessions->ShutDown({}, false);
      SessionManager::CleanUpInstance();
    }
    peers.clear();
    // Reports sent and not awaited (visit logs, join reports) finish while the backend still answers.
    TickUntil([] { return Engine::WebRequest::TEST_InFlight() == 0; });
    backend.Stop();  // first: a held reply lets the verifier's worker go
    server.reset();
    NetworkManagerTest::TearDown();
  }
  virtual void Customize(Engine::RealtimeServerSettings& /*settings*/) {}

  // The start, lobby and transit scenes first, then the scene table, so that build indexes agree.
  static void RegisterScenes() {
    for (const char* name : {"MiboIntro", "Through", "MiboLobby"}) Engine::SceneManager::Register(name, {});
    for (std::string_view name : Utility::SceneList()) Engine::SceneManager::Register(std::string(name), {});
  }
  static int Scene(std::string_view name) { return Utility::GetSceneBuildIdByName(name); }
  static std::string Active() { return Engine::SceneManager::GetActiveScene().name(); }

  SessionManager& Sessions() { return *SessionManager::Instance(); }
  void Connect(const std::string& room, std::string_view scene = "MiboTown",
               SessionManager::SessionMode mode = SessionManager::SessionMode::MultiSession, bool fade = false,
               const std::string& lobby = "") {
    Sessions().ConnectToSession(Scene(scene), mode, room, fade, HomeKind::Cnt, true, lobby);
  }
  bool Connected(const std::string& room) {
    // Up once the networked scene has loaded: that spawns the client's avatar spawner.
    return TickUntil([&] { return Sessions().IsNetworkRunning() && Sessions().LastConnectedRoomName() == room &&
                                  Sessions().SRunner()->CurrentSessionName() == room &&
                                  Sessions().SRunner()->Callback()->Spawner(); });
  }

  // Another user's client in this process, joined to the room with that user's token; the first one
  // in a room names its scene.
  Engine::NetworkRunner* Peer(std::int32_t user, const std::string& room, std::string token = "",
                              std::int32_t scene = -1) {
    Engine::GameObject* object = Engine::GameObject::Create("Peer" + std::to_string(user));
    Engine::DontDestroyOnLoad(object);
    peers.emplace_back(object);
    auto* runner = object->AddComponent<Engine::NetworkRunner>();
    Engine::StartGameArgs args;
    args.SessionName = room;
    args.Scene = scene;
    args.AccessToken = token.empty() ? backend.TEST_IssueToken(user) : token;
    Engine::Task<Engine::StartGameResult> started = runner->StartGame(args);
    EXPECT_TRUE(TickUntil([&] { return started.IsCompleted(); }));
    return started.IsCompleted() && started.Result().Ok ? runner : nullptr;
  }
  // The signed-in user's token replaced, as a refresh or a stale record would leave it.
  void UseToken(const std::string& token) {
    Network::UserData& user = Network::MiboNetworkManager::Instance().GetUserData();
    Network::ResSignIn record = *user.signInInfo();
    record.authInfo.accessToken = token;
    user.SetSignInV2Info(record);
  }
  // Tokens the backend does not vouch for.
  struct RefusedToken {
    const char* name;
    std::string token;
  };
  std::vector<RefusedToken> RefusedTokens() {
    return {{"missing", ""},
            {"expired", backend.TEST_IssueToken(kMe, std::chrono::seconds(0))},
            {"unknown", "never-issued-token"}};
  }

  std::unique_ptr<Engine::RealtimeServer> server;
  std::vector<Engine::Ref<Engine::GameObject>> peers;
};

}  // namespace Plimora::Testing
