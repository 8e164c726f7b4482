#include <gtest/gtest.h>

#include <thread>

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "plimora/backend/NetworkManagerTesting.h"

namespace Plimora::Network {
namespace {

TEST_F(NetworkManagerTest, ActionsHandedOverFromAnyThreadRunInOrderOnTheMainThread) {
  NetworkManager& client = Client();
  std::vector<int> ran;
  std::vector<bool> onMain;
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) {
      client.RunOnUiThread([&, i] {
        ran.push_back(i);
        onMain.push_back(Engine::MainThread::IsMainThread());
      });
    }
  });
  worker.join();
  EXPECT_TRUE(ran.empty());
  engine.Frames(1);
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(onMain, (std::vector<bool>{true, true, true}));
}

TEST_F(NetworkManagerTest, AnActionThatHandsOverAnotherRunsItInTheNextFrame) {
  NetworkManager& client = Client();
  std::vector<std::int64_t> frames;
  client.RunOnUiThread([&] {
    frames.push_back(Engine::Time::frameCount());
    client.RunOnUiThread([&] { frames.push_back(Engine::Time::frameCount()); });
  });
  engine.Frames(1);
  ASSERT_EQ(frames.size(), 1u) << "the nested action waits for the next drain";
  engine.Frames(1);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(NetworkManagerTest, ARoutineHandedOverRunsOnTheClientAcrossFrames) {
  int steps = 0;
  auto routine = [](int& count) -> Engine::Routine {
    ++count;
    co_await Engine::NextFrame();
    ++count;
  };
  std::thread worker([&] { Client().RunOnUiThread(routine(steps)); });
  worker.join();
  Client().RunOnUiThread(Engine::Routine());  // ignored
  engine.Frames(1);
  EXPECT_EQ(steps, 1);
  engine.Frames(1);
  EXPECT_EQ(steps, 2);
}

TEST_F(NetworkManagerTest, TheTokenCheckStartsEveryFiveSecondsOfRealTimeWhileSignedIn) {
  engine.Frames(1);
  EXPECT_EQ(Client().TEST_LastRefreshTime(), 0) << "nobody signed in";
  engine.clock().AdvanceRealTime(6);
  SignIn();
  engine.Frames(1);
  const float first = Client().TEST_LastRefreshTime();
  EXPECT_GT(first, 5) << "the first frame after sign-in starts the check";
  engine.clock().AdvanceRealTime(4.9);
  engine.Frames(1);
  EXPECT_EQ(Client().TEST_LastRefreshTime(), first);
  engine.clock().AdvanceRealTime(0.2);
  engine.Frames(1);
  EXPECT_GT(Client().TEST_LastRefreshTime(), first + 5);
}

}  // namespace
}  // namespace Plimora::Network
