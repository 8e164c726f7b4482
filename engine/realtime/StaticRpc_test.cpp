/*
 * Checks that a call bound to no object runs once on each member, with the sender's verified user,
 * and also without a session. The clients share one process and thus one declared call, so the
 * handler stores the runner with each entry and On picks out the entries of one client.
 */
#include "engine/realtime/StaticRpc.h"

#include "engine/realtime/NetworkRunnerTesting.h"

namespace Engine {
namespace {

using namespace Engine::Testing;

struct SharedCall {
  NetworkRunner* runner;
  PlayerRef target;
  int32_t index;
  RpcInfo info;
  std::optional<int32_t> senderUser;
};
std::vector<SharedCall> sharedCalls;

void OnSharedCharacter(NetworkRunner& runner, const PlayerRef& target, const int32_t& index, RpcInfo info) {
  // The user is looked up while the call runs, as a real handler would do it.
  sharedCalls.push_back({&runner, target, index, info, runner.GetPlayerUserId(info.Source)});
}
StaticRpc<PlayerRef, int32_t> SharedCharacterRpc{"Test_SharedCharacter", &OnSharedCharacter};

class StaticRpcTest : public NetworkRunnerTest {
 protected:
  void SetUp() override {
    NetworkRunnerTest::SetUp();
    // The list is a global and would carry entries over from the test before.
    sharedCalls.clear();
  }
  std::vector<SharedCall> On(Client c) const {
    std::vector<SharedCall> out;
    for (const SharedCall& s : sharedCalls)
      if (s.runner == c.runner) out.push_back(s);
    return out;
  }
};

TEST_F(StaticRpcTest, RunsOnEveryMemberWithTheVerifiedSender) {
  Client master = Joined("studio");
  Client b = Joined("studio");
  Client c = Joined("studio");
  SharedCharacterRpc(*master.runner, b.runner->LocalPlayer(), 3);
  // No frame has run since the send, so this entry can only come from the local run.
  ASSERT_EQ(On(master).size(), 1u) << "the sender runs it before the send returns";
  EXPECT_TRUE(On(master)[0].info.IsInvokeLocal);
  ASSERT_TRUE(Frames([&] { return On(b).size() == 1 && On(c).size() == 1; }));
  for (Client receiver : {b, c}) {
    SharedCall call = On(receiver)[0];
    EXPECT_EQ(call.target, b.runner->LocalPlayer());
    EXPECT_EQ(call.index, 3);
    EXPECT_EQ(call.info.Source, master.runner->LocalPlayer());
    EXPECT_FALSE(call.info.IsInvokeLocal);
    EXPECT_EQ(call.senderUser, 1001) << "the sender's user as the server verified it";
  }
  // Further frames give a second delivery, or an echo to the sender, time to show up before the
  // total is checked.
  FramesFor(100ms);
  EXPECT_EQ(sharedCalls.size(), 3u) << "once on each member";
}

TEST_F(StaticRpcTest, WithoutASessionItStillRunsHere) {
  Client alone = Make();
  // The target is just an argument here; no player 4 has to exist.
  SharedCharacterRpc(*alone.runner, PlayerRef(4), 1);
  ASSERT_EQ(On(alone).size(), 1u);
  EXPECT_EQ(On(alone)[0].target, PlayerRef(4));
}

}  // namespace
}  // namespace Engine
