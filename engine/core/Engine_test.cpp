#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

class Order : public Behaviour {
 public:
  std::vector<std::string>* out = nullptr;
  void FixedUpdate() override { out->push_back("fixed"); }
  void Update() override { out->push_back("update"); }
  void LateUpdate() override { out->push_back("late"); }
  void OnApplicationPause(bool paused) override { out->push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { out->push_back("quit"); }
};

TEST(EngineTest, FrameOrderFixedStepsAndHooks) {
  TestEngine engine(0.05);  // 2.5 fixed steps of 0.02 s per frame on average
  std::vector<std::string> out;
  auto* order = GameObject::Create("O")->AddComponent<Order>();
  order->out = &out;
  EventHandle h1 = AddFrameHook(FrameHook::AfterUpdate, [&] { out.push_back("hook"); });
  EventHandle h2 = AddFrameHook(FrameHook::FrameStart, [&] { out.push_back("start"); });
  engine.Frames(1);
  EXPECT_EQ(out, (std::vector<std::string>{"start", "fixed", "fixed", "update", "hook", "late"}));
  out.clear();
  engine.Frames(1);  // 0.1 s accumulated: 5 steps in all
  EXPECT_EQ(std::count(out.begin(), out.end(), "fixed"), 3);
  RemoveFrameHook(h1);
  RemoveFrameHook(h2);
  EXPECT_NEAR(Time::time(), 0.1f, 1e-6f);
  EXPECT_EQ(Time::frameCount(), 2);
}

TEST(EngineTest, TimeScaleAndLongFramesAreBounded) {
  TestEngine engine(1.0);
  engine.Frames(1);
  EXPECT_NEAR(Time::deltaTime(), 1.0f / 3, 1e-6f);  // capped at maximumDeltaTime
  EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0f, 1e-6f);
  Time::SetTimeScale(0);
  engine.Frames(1);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_NEAR(Time::realtimeSinceStartup(), 2.0f, 1e-6f);
}

TEST(EngineTest, MainThreadQueueRunsPostedWorkInOrderNextFrame) {
  TestEngine engine;
  engine.Frames(1);
  std::vector<int> got;
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i) MainThread::Post([&got, i] { got.push_back(i); });
  });
  worker.join();
  EXPECT_TRUE(got.empty());
  engine.Frames(1);
  ASSERT_EQ(got.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(got[i], i);
  EXPECT_TRUE(MainThread::IsMainThread());
}

// Frames with nothing posted skip the queue's lock; work posted meanwhile, by an action being drained
// or by a thread posting while frames run, must still arrive.
TEST(EngineTest, MainThreadQueueKeepsWorkPostedWhileDraining) {
  TestEngine engine;
  int reposted = 0;
  MainThread::Post([&] { MainThread::Post([&] { ++reposted; }); });
  engine.Frames(1);
  EXPECT_EQ(reposted, 0);
  engine.Frames(1);
  EXPECT_EQ(reposted, 1);

  constexpr int kPosts = 20000;
  std::atomic<int> arrived{0};
  std::thread worker([&] {
    for (int i = 0; i < kPosts; ++i) MainThread::Post([&arrived] { ++arrived; });
  });
  EXPECT_TRUE(engine.FramesUntilInRealTime([&] { return arrived == kPosts; }));
  worker.join();
  engine.Frames(1);
  EXPECT_EQ(arrived, kPosts);
  EXPECT_EQ(MainThread::PendingCount(), 0u);
}

// An action may tick a frame itself: the nested drain runs what was posted since, and the rest of the
// outer batch still runs once, in order.
TEST(EngineTest, MainThreadQueueSurvivesADrainInsideAnAction) {
  TestEngine engine;
  std::vector<int> ran;
  MainThread::Post([&] {
    ran.push_back(1);
    MainThread::Post([&] { ran.push_back(3); });
    Tick();
  });
  MainThread::Post([&] { ran.push_back(2); });
  engine.Frames(2);
  EXPECT_EQ(ran, (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(MainThread::PendingCount(), 0u);
}

// Owned actions keep their place among posted functions and are freed on the main thread once run,
// also when they throw.
TEST(EngineTest, MainThreadQueueRunsAndFreesOwnedActions) {
  struct Step final : MainThread::Action {
    Step(std::vector<std::string>& log, std::string name, bool fails) : log(log), name(std::move(name)), fails(fails) {}
    ~Step() override { log.push_back("freed " + name + (MainThread::IsMainThread() ? "" : " off the main thread")); }
    void Run() override {
      log.push_back("ran " + name);
      if (fails) throw std::runtime_error("step failed");
    }
    std::vector<std::string>& log;
    std::string name;
    bool fails;
  };
  TestEngine engine;
  engine.Frames(1);
  std::vector<std::string> log;
  std::thread worker([&] {
    MainThread::Post(std::make_unique<Step>(log, "a", true));
    MainThread::Post([&] { log.push_back("ran function"); });
    MainThread::Post(std::make_unique<Step>(log, "b", false));
  });
  worker.join();
  engine.Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"ran a", "ran function", "ran b", "freed a", "freed b"}));
}

TEST(EngineTest, PauseAndQuitReachActiveBehaviours) {
  TestEngine engine;
  std::vector<std::string> out;
  auto* order = GameObject::Create("O")->AddComponent<Order>();
  order->out = &out;
  engine.Frames(1);
  out.clear();
  Application::Pause(true);
  Application::Pause(true);
  Application::Pause(false);
  Application::Quit();
  EXPECT_EQ(out, (std::vector<std::string>{"pause", "resume", "quit"}));
  EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
}  // namespace Engine
