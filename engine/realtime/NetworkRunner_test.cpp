/*
 * Runs several runners in one process against the local server and compares what each of them sees
 * of sessions, objects, remote calls and scenes. The usual pattern is to join, act on one runner
 * and then poll with Frames until the effect shows on another, because nothing crosses between
 * runners without ticks and some real time. Effects on the acting runner itself are often checked
 * at once, which also proves that they need no round trip. Where something must not happen,
 * FramesFor lets time pass first so that a late arrival would be noticed.
 */
#include "engine/realtime/NetworkRunner.h"

#include "engine/realtime/NetworkRunnerTesting.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using namespace Engine::Testing;

// The first client to join is the master, so the order of the two Joined calls matters.
TEST_F(NetworkRunnerTest, StartGameFindsTheMasterAndThePlayers) {
  Client a = Joined("DOWNTOWN");
  Client b = Joined("DOWNTOWN");
  EXPECT_TRUE(a.runner->IsSharedModeMasterClient());
  EXPECT_FALSE(b.runner->IsSharedModeMasterClient());
  EXPECT_EQ(b.runner->MasterClient(), a.runner->LocalPlayer()) << "every member knows who the master is";
  EXPECT_EQ(a.runner->MasterClient(), a.runner->LocalPlayer());
  ASSERT_TRUE(Frames([&] { return a.log->joined.size() == 2; }));
  // The order counts: a hears of itself first and of b later.
  EXPECT_EQ(a.log->joined, (std::vector<PlayerRef>{a.runner->LocalPlayer(), b.runner->LocalPlayer()}));
  EXPECT_EQ(b.log->joined.size(), 2u) << "a joiner hears of itself and of those present";
  EXPECT_EQ(b.runner->SessionInfo().Name(), "DOWNTOWN");
  EXPECT_EQ(b.runner->SessionInfo().PlayerCount(), 2);
  EXPECT_EQ(b.runner->CurrentConnectionType(), ConnectionType::Direct);
}

TEST_F(NetworkRunnerTest, ChangesReachEveryCopyAndRunTheirHandlers) {
  Client a = Joined("town");
  Client b = Joined("town");
  NetworkObject* mine = a.runner->Spawn(avatar, std::nullopt, std::nullopt, a.runner->LocalPlayer());
  ASSERT_NE(mine, nullptr);
  // One term per property in declaration order, 248 words in all; the two 16-character strings
  // take 18 each.
  EXPECT_EQ(mine->WordCount(), 3 + 1 + 18 + 207 + 1 + 18);
  auto* own = mine->GetComponent<TestAvatar>();
  // No frame has run since Spawn, so this shows that the spawned callback runs before Spawn
  // returns.
  EXPECT_EQ(own->spawned, 1);
  EXPECT_EQ(own->TubeIndex.Get(), -100) << "the template's initial value";
  ASSERT_TRUE(Frames([&] { return On(b, mine) != nullptr; }));
  TestAvatar* copy = On(b, mine);
  EXPECT_TRUE(copy->Object()->IsProxy());
  EXPECT_EQ(copy->tubes, std::vector<int32_t>{-100}) << "a non-default value runs its handler once at spawn";

  own->EmotionHash.Set(77);
  // 21 characters go into a string with room for 16, so the copy receives the text cut after "p".
  own->Nickname.Set("abcdefghijklmnopqrstu");
  // Coordinates arrive rounded to thousandths. Both values sit on a half and move away from zero:
  // 1.2345 becomes 1.235 and -0.0005 becomes -0.001.
  own->ObjectPos.Set(Vector3(1.2345f, 0, -0.0005f));
  own->Items.Get().Set("1201", 42);
  // All four properties were set without a tick in between, so once these two handlers have run,
  // the position and the dictionary are expected to be there as well.
  ASSERT_TRUE(Frames([&] { return !copy->emotions.empty() && !copy->nicknames.empty(); }));
  EXPECT_EQ(own->emotions, std::vector<int32_t>{77}) << "the authority's own copy runs the handler too";
  EXPECT_EQ(copy->emotions, std::vector<int32_t>{77});
  EXPECT_EQ(copy->nicknames, std::vector<std::string>{"abcdefghijklmnop"});
  EXPECT_FLOAT_EQ(copy->ObjectPos.Get().x, 1.235f);
  EXPECT_FLOAT_EQ(copy->ObjectPos.Get().z, -0.001f);
  EXPECT_EQ(copy->Items.Get().Get("1201"), 42);
  EXPECT_GT(copy->ticks, 0) << "proxies run the network tick too";

  own->TeamName.Set("Female");
  // Waiting between the two sets keeps them separate changes. Set back to back, they could reach
  // the copy as one step from empty to "Male".
  ASSERT_TRUE(Frames([&] { return copy->teams.size() == 1; }));
  own->TeamName.Set("Male");
  ASSERT_TRUE(Frames([&] { return copy->teams.size() == 2; }));
  EXPECT_EQ(copy->teams, (std::vector<std::string>{">Female", "Female>Male"})) << "handlers see the previous value";
  EXPECT_EQ(own->teams, copy->teams);
}

TEST_F(NetworkRunnerTest, RenderRunsEveryFrameAndTheTickAtItsRate) {
  Client a = Joined("town");
  auto* own = a.runner->Spawn(avatar, std::nullopt, std::nullopt, a.runner->LocalPlayer())->GetComponent<TestAvatar>();
  engine.clock().SetFrameStep(1.0 / 120);
  // Joining and spawning may already have run frames, so the test compares differences, not
  // totals.
  int renders = own->renders, ticks = own->ticks;
  // Eight frames of 1/120 second make 1/15 second, which is two ticks at 30 per second. Eight is a
  // multiple of the four frames per tick, so the result does not depend on where within a tick the
  // count begins.
  engine.Frames(8);
  EXPECT_EQ(own->renders - renders, 8);
  EXPECT_EQ(own->ticks - ticks, 2) << "30 ticks a second at 120 frames a second";
}

TEST_F(NetworkRunnerTest, LateJoinerReceivesObjectsWithTheirState) {
  Client a = Joined("home");
  NetworkObject* mine = a.runner->Spawn(avatar, std::nullopt, std::nullopt, a.runner->LocalPlayer());
  auto* own = mine->GetComponent<TestAvatar>();
  own->Nickname.Set("host");
  own->TubeIndex.Set(3);
  // Lets the new values reach the server before the second client joins, so that its copy is made
  // from them.
  FramesFor(150ms);
  Client late = Joined("home");
  ASSERT_TRUE(Frames([&] { return On(late, mine) != nullptr; }));
  TestAvatar* copy = On(late, mine);
  EXPECT_EQ(copy->spawned, 1);
  // The late copy gets the current state, not its history: one run per handler, and no -100 before
  // the 3.
  EXPECT_EQ(copy->nicknames, std::vector<std::string>{"host"});
  EXPECT_EQ(copy->tubes, std::vector<int32_t>{3});
  EXPECT_TRUE(copy->emotions.empty()) << "a property at its default runs no handler";
  EXPECT_EQ(copy->StateAuthority(), a.runner->LocalPlayer());
}

TEST_F(NetworkRunnerTest, RemoteCallsFollowTheirSenderAndTargetRules) {
  Client owner = Joined("rpc");
  Client proxy = Joined("rpc");
  NetworkObject* mine = owner.runner->Spawn(avatar, std::nullopt, std::nullopt, owner.runner->LocalPlayer());
  ASSERT_TRUE(Frames([&] { return On(proxy, mine) != nullptr; }));
  TestAvatar* own = mine->GetComponent<TestAvatar>();
  TestAvatar* copy = On(proxy, mine);
  std::string ownerId = std::to_string(owner.runner->LocalPlayer().PlayerId());

  // JumpRpc targets proxies only. The owner has state authority and so is no proxy, which is why
  // its own handler stays silent.
  own->JumpRpc(3, "board");
  ASSERT_TRUE(Frames([&] { return copy->jumps.size() == 1; }));
  EXPECT_EQ(copy->jumps[0], "board3@" + ownerId);
  EXPECT_TRUE(own->jumps.empty()) << "proxies only";

  LogCapture log;
  // The copy belongs to a proxy, while JumpRpc accepts the state authority only, so SendRpc
  // refuses before anything is sent. The wait makes sure that no call arrives late either.
  copy->JumpRpc(1, "x");
  FramesFor(150ms);
  EXPECT_TRUE(log.Contains(LogType::Warning, "not an allowed sender"));
  EXPECT_EQ(copy->jumps.size(), 1u);

  copy->PingRpc();
  // Checked without running a frame, so the entry can only come from the local run inside SendRpc.
  EXPECT_EQ(copy->pings, std::vector<PlayerRef>{proxy.runner->LocalPlayer()}) << "runs on the sender at once";
  ASSERT_TRUE(Frames([&] { return own->pings.size() == 1; }));
  EXPECT_EQ(own->pings[0], proxy.runner->LocalPlayer()) << "the receiver knows the real sender";

  copy->AnnounceRpc();
  // Waiting for the owner's second ping proves that the call was delivered; only then does the
  // unchanged count on the sender mean anything.
  ASSERT_TRUE(Frames([&] { return own->pings.size() == 2; }));
  EXPECT_EQ(copy->pings.size(), 1u) << "not run on the sender";

  // Numbers start at 1 and follow the declaration order, with PingRpc as 2 in between.
  EXPECT_EQ(own->JumpRpc.Number(), 1);
  EXPECT_EQ(own->AnnounceRpc.Number(), 3);
}

TEST_F(NetworkRunnerTest, CallsRunLocallyWhileDisconnectedAndTheClientRejoins) {
  Client a = Joined("drop");
  Client b = Joined("drop");
  // Spawned by a from the master client template, so it outlasts the loss of b and can be used to
  // check the rejoin.
  NetworkObject* shared0 = a.runner->Spawn(shared);
  ASSERT_TRUE(Frames([&] { return On(b, shared0) != nullptr; }));
  NetworkObject* bOwn = b.runner->Spawn(avatar, std::nullopt, std::nullopt, b.runner->LocalPlayer());
  auto* bAvatar = bOwn->GetComponent<TestAvatar>();
  ASSERT_TRUE(Frames([&] { return On(a, bOwn) != nullptr; }));

  server.TEST_DropPlayer("drop", b.runner->LocalPlayer().PlayerId());
  // Losing the connection is not a shutdown: the connection type becomes None while the runner
  // goes on running. SendRpc then skips the network part but still runs the call locally.
  ASSERT_TRUE(Frames([&] { return b.runner->CurrentConnectionType() == ConnectionType::None; }));
  EXPECT_EQ(b.log->disconnects, 1);
  EXPECT_TRUE(b.runner->IsRunning()) << "the app decides when to reconnect";
  bAvatar->PingRpc();
  EXPECT_EQ(bAvatar->pings.size(), 1u) << "the local run happens without a connection";
  ASSERT_TRUE(Frames([&] { return On(a, bOwn) == nullptr; })) << "the dropped player's object is gone for the others";

  // The same runner starts again below, so it has to stay usable after this shutdown.
  b.runner->Shutdown(false);
  EXPECT_EQ(b.log->shutdowns, std::vector<ShutdownReason>{ShutdownReason::Ok});
  // Read before the next frame runs, because the object has been handed to Destroy.
  EXPECT_EQ(bAvatar->despawned, 1) << "a shutdown despawns what the runner held";
  ASSERT_TRUE(Start(b, "drop").Ok);
  EXPECT_EQ(b.runner->CurrentConnectionType(), ConnectionType::Direct);
  ASSERT_TRUE(Frames([&] { return On(b, shared0) != nullptr; })) << "existing objects come again";
}

TEST_F(NetworkRunnerTest, MasterObjectsPassToTheNextMaster) {
  Client a = Joined("guests");
  Client b = Joined("guests");
  NetworkObject* manager = a.runner->Spawn(shared);
  NetworkObject* own = a.runner->Spawn(avatar, std::nullopt, std::nullopt, a.runner->LocalPlayer());
  // The ids are copied now because the shutdown of a takes its objects with it; afterwards only
  // the ids can be used to look on b.
  NetworkId managerId = manager->Id(), ownId = own->Id();
  ASSERT_TRUE(Frames([&] { return b.runner->FindObject(managerId) && b.runner->FindObject(ownId); }));
  a.runner->Shutdown();
  // The two objects part ways here: the one spawned from the plain template disappears with its
  // owner, while the master client object stays and changes hands.
  ASSERT_TRUE(Frames([&] { return b.runner->IsSharedModeMasterClient() && !b.runner->FindObject(ownId); }));
  EXPECT_EQ(b.runner->MasterClient(), b.runner->LocalPlayer());
  // Waited for separately, since the new authority may reach the object after b has learned that
  // it is the master.
  ASSERT_TRUE(Frames([&] { return b.runner->FindObject(managerId)->HasStateAuthority(); }));
  EXPECT_EQ(b.log->left.size(), 1u);
}

TEST_F(NetworkRunnerTest, PropertiesOutsideTheSpawnedSpanFailWithClassAndName) {
  LogCapture log;
  // The template itself was never spawned and has no block behind its properties. Reading gives
  // the default 0 and writing has no networked effect; both log an exception naming class and
  // property instead of throwing.
  TestAvatar* templateAvatar = avatar->GetComponent<TestAvatar>();
  EXPECT_EQ(templateAvatar->EmotionHash.Get(), 0);
  templateAvatar->Nickname.Set("nobody");
  EXPECT_TRUE(log.Contains(LogType::Exception, "TestAvatar.EmotionHash"));
  EXPECT_TRUE(log.Contains(LogType::Exception, "TestAvatar.Nickname"));
  Client a = Joined("span");
  NetworkObject* mine = a.runner->Spawn(avatar);
  TestAvatar* own = mine->GetComponent<TestAvatar>();
  a.runner->Despawn(mine);
  EXPECT_EQ(own->despawned, 1);
  // The log already holds a message for EmotionHash from the template. Without clearing it, the
  // last check would pass even if the write after the despawn logged nothing.
  log.Clear();
  own->EmotionHash.Set(1);
  EXPECT_TRUE(log.Contains(LogType::Exception, "TestAvatar.EmotionHash"));
}

TEST_F(NetworkRunnerTest, LobbyListsRoomsWithTheirProperties) {
  Client watcher = Make();
  Task<StartGameResult> joined = watcher.runner->JoinSessionLobby("TugOfWar_MiboTown", Realtime::TestToken(4242));
  ASSERT_TRUE(Frames([&] { return joined.IsCompleted(); }));
  EXPECT_TRUE(joined.Result().Ok);
  EXPECT_TRUE(watcher.runner->IsInSessionLobby());
  Client host = Make();
  StartGameArgs args;
  // The watcher sees the room only because the host names the same lobby.
  args.CustomLobbyName = "TugOfWar_MiboTown";
  args.PlayerCount = 10;
  args.SessionProperties = {{"roomIndex", 2}, {"TeamRed", 0}, {"TeamBlue", 0}};
  ASSERT_TRUE(Start(host, "TugOfWar_MiboTown_2", args).Ok);
  // A list can arrive before the room exists, so the test waits for a latest list that is not
  // empty.
  ASSERT_TRUE(Frames([&] { return !watcher.log->lists.empty() && !watcher.log->lists.back().empty(); }));
  const SessionInfo& room = watcher.log->lists.back()[0];
  EXPECT_EQ(room.Name(), "TugOfWar_MiboTown_2");
  EXPECT_EQ(room.Property("roomIndex"), 2);
  EXPECT_EQ(room.MaxPlayers(), 10);
  host.runner->UpdateSessionProperties({{"TeamRed", 1}});
  // An update arrives as a new list at the end of lists. The condition therefore reads back() on
  // each pass; room still refers to the older list.
  ASSERT_TRUE(Frames([&] { return watcher.log->lists.back()[0].Property("TeamRed") == 1; }));
}

TEST_F(NetworkRunnerTest, RefusedStartEndsThroughTheShutdownCallback) {
  Client a = Make();
  StartGameArgs args;
  // The first client fills the only place, so the second is turned away.
  args.PlayerCount = 1;
  ASSERT_TRUE(Start(a, "solo", args).Ok);
  Client b = Make();
  StartGameResult refused = Start(b, "solo");
  EXPECT_FALSE(refused.Ok);
  // The reason appears twice, in the result of the task and in the shutdown callback, and both
  // must agree. The callback must also come exactly once.
  EXPECT_EQ(refused.ShutdownReason, ShutdownReason::SessionFull);
  EXPECT_EQ(b.log->shutdowns, std::vector<ShutdownReason>{ShutdownReason::SessionFull});
  EXPECT_TRUE(b.runner->IsShutdown());
}

TEST_F(NetworkRunnerTest, SilentServerShutsTheRunnerDownWithCloudTimeout) {
  Client a = Make();
  // Set before the start and kept short, so that the test does not have to sit through the normal
  // timeout.
  a.runner->TEST_SetIdleTimeout(400ms);
  ASSERT_TRUE(Start(a, "quiet").Ok);
  server.TEST_SilencePlayer("quiet", a.runner->LocalPlayer().PlayerId());
  ASSERT_TRUE(Frames([&] { return !a.log->shutdowns.empty(); }));
  // Unlike a dropped connection, which leaves the runner running, silence from the server ends in
  // a shutdown with a reason of its own.
  EXPECT_EQ(a.log->shutdowns[0], ShutdownReason::CloudTimeout);
}

TEST_F(NetworkRunnerTest, MasterChangesTheNetworkedSceneForEveryone) {
  // Scenes are numbered in the order they are registered: "Through" is 0 and "MiboTown" is 1.
  SceneManager::Register("Through", [](Scene) {});
  SceneManager::Register("MiboTown", [](Scene) { GameObject::Create("TownRoot"); });
  Client a = Make(), b = Make();
  auto* managerA = a.runner->gameObject()->AddComponent<NetworkSceneManagerDefault>();
  auto* managerB = b.runner->gameObject()->AddComponent<NetworkSceneManagerDefault>();
  StartGameArgs args;
  args.Scene = 0;
  args.SceneManager = managerA;
  ASSERT_TRUE(Start(a, "scenes", args).Ok);
  args.Scene = 1;  // a joiner's wish does not change the session's scene
  args.SceneManager = managerB;
  ASSERT_TRUE(Start(b, "scenes", args).Ok);
  ASSERT_TRUE(Frames([&] { return b.log->events.size() == 2; }));
  // Although b asked for scene 1, it loads 0, the scene that the session already has.
  EXPECT_EQ(b.log->events, (std::vector<std::string>{"start 0", "done 0"}));

  LogCapture log;
  // The refused request comes first. Had it taken effect, extra scene events would upset the
  // counts checked below.
  b.runner->SetActiveScene(1);
  EXPECT_TRUE(log.Contains(LogType::Warning, "only the master client"));
  a.runner->SetActiveScene(1);
  // Two loads with a start and a done each make four events, so index 3 is the end of the second
  // load.
  ASSERT_TRUE(Frames([&] { return a.log->events.size() == 4 && b.log->events.size() == 4; }));
  EXPECT_EQ(a.log->events[3], "done 1");
  EXPECT_EQ(b.log->events[3], "done 1");
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "MiboTown");
  EXPECT_EQ(b.runner->CurrentScene(), 1);
}

// A session that shares the scene already shown keeps its objects when asked to, and loads it anew
// otherwise.
TEST_F(NetworkRunnerTest, AKeptActiveSceneCountsAsLoadedWithoutALoad) {
  SceneManager::Register("Through", [](Scene) {});
  SceneManager::Register("MiboTown", [](Scene) { GameObject::Create("TownRoot"); });
  SceneManager::LoadScene("MiboTown");
  ASSERT_TRUE(Frames([] { return SceneManager::GetActiveScene().name() == "MiboTown"; }));
  for (const bool keep : {true, false}) {
    SCOPED_TRACE(keep ? "kept" : "loaded anew");
    // A Ref turns false once its object is destroyed. It does not move on to the new "TownRoot"
    // that a fresh load creates, so it tells a kept scene from a reloaded one. The kept pass comes
    // first, and its root is the one that the second pass finds and then loses.
    Ref<GameObject> root = GameObject::Find("TownRoot");
    Client c = Make();
    auto* manager = c.runner->gameObject()->AddComponent<NetworkSceneManagerDefault>();
    manager->SetKeepActiveScene(keep);
    StartGameArgs args;
    args.Scene = 1;
    args.SceneManager = manager;
    ASSERT_TRUE(Start(c, keep ? "kept" : "anew", args).Ok);
    ASSERT_TRUE(Frames([&] { return c.log->events.size() == 2; }));
    // The events are the same in both passes, so callers see a normal load even when the scene was
    // kept; only the root shows the difference.
    EXPECT_EQ(c.log->events, (std::vector<std::string>{"start 1", "done 1"}));
    EXPECT_EQ(static_cast<bool>(root), keep) << "the shown scene's objects";
  }
}

}  // namespace
}  // namespace Engine
