/*
 * Checks when routines advance, frame by frame: at start, after their waits and through nesting,
 * and how they end by stopping, deactivation, destruction or an exception. The routines write to
 * counters or lists passed in by reference, and engine.Frames moves time on by 0.1 s a frame, so
 * the expected values follow from counting steps.
 */
#include "engine/core/Routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

class Host : public Behaviour {};

class RoutineTest : public ::testing::Test {
 protected:
  RoutineTest() : engine(0.1) {}
  void SetUp() override { host = GameObject::Create("Host")->AddComponent<Host>(); }
  TestEngine engine;
  Host* host = nullptr;
  std::vector<int> steps;
};

Routine Steps(std::vector<int>& out) {
  out.push_back(1);
  co_await NextFrame();
  out.push_back(2);
  // Reached in frame 1; frames 2 and 3 bring 0.1 and 0.2 s, frame 4 brings 0.3 s and passes 0.25.
  co_await WaitForSeconds(0.25);  // three frames at 0.1 s
  out.push_back(3);
}

TEST_F(RoutineTest, RunsFirstStepAtOnceThenFollowsItsWaits) {
  host->StartCoroutine(Steps(steps));
  EXPECT_EQ(steps, std::vector<int>{1});
  engine.Frames(1);
  EXPECT_EQ(steps, (std::vector<int>{1, 2}));
  engine.Frames(2);
  EXPECT_EQ(steps.size(), 2u);
  engine.Frames(1);
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(RoutineRunner::RunningCount(), 0u);
}

Routine Inner(std::vector<int>& out) {
  out.push_back(10);
  co_await NextFrame();
  out.push_back(11);
}

Routine Outer(std::vector<int>& out) {
  out.push_back(1);
  co_await Inner(out);
  out.push_back(2);
}

// Both 11 and 2 appear in a single frame: when Inner ends, its final suspend hands control
// directly to Outer, with no further step in between.
TEST_F(RoutineTest, NestedRoutineResumesItsCallerWhenDone) {
  host->StartCoroutine(Outer(steps));
  EXPECT_EQ(steps, (std::vector<int>{1, 10}));
  engine.Frames(1);
  EXPECT_EQ(steps, (std::vector<int>{1, 10, 11, 2}));
}

Routine Forever(int& count) {
  for (;;) {
    ++count;
    co_await NextFrame();
  }
}

TEST_F(RoutineTest, StopsWithDeactivationAndDestroyButNotDisable) {
  int count = 0;
  host->StartCoroutine(Forever(count));
  host->SetEnabled(false);
  engine.Frames(2);
  EXPECT_EQ(count, 3);  // disabling a behaviour does not stop its routines
  host->gameObject()->SetActive(false);
  engine.Frames(2);
  EXPECT_EQ(count, 3);
  host->gameObject()->SetActive(true);
  engine.Frames(2);
  EXPECT_EQ(count, 3);  // stopped for good

  host->StartCoroutine(Forever(count));
  // Destruction waits for the end of the frame, so the owner is still there when the first of the
  // three frames steps the routines.
  Destroy(host->gameObject());
  engine.Frames(3);
  EXPECT_EQ(count, 5);  // ran once at start and once in the destroying frame
  EXPECT_EQ(RoutineRunner::RunningCount(), 0u);
}

TEST_F(RoutineTest, StopCoroutineAndStartOnInactiveObject) {
  int a = 0, b = 0;
  Coroutine ca = host->StartCoroutine(Forever(a));
  host->StartCoroutine(Forever(b));
  host->StopCoroutine(ca);
  engine.Frames(2);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
  host->StopAllCoroutines();
  host->gameObject()->SetActive(false);
  LogCapture log;
  EXPECT_FALSE(host->StartCoroutine(Forever(a)));
  EXPECT_TRUE(log.Contains(LogType::Error, "inactive"));
}

Routine WaitsForFlag(bool& flag, int& done) {
  co_await WaitUntil([&] { return flag; });
  ++done;
  co_await WaitForEndOfFrame();
  ++done;
}

TEST_F(RoutineTest, WaitUntilAndEndOfFrame) {
  bool flag = false;
  int done = 0;
  host->StartCoroutine(WaitsForFlag(flag, done));
  engine.Frames(3);
  EXPECT_EQ(done, 0);
  flag = true;
  engine.Frames(1);
  EXPECT_EQ(done, 2);  // resumed after Update, then at the end of the same frame
}

Routine Throws() {
  // Moves the throw out of StartCoroutine and into a frame step.
  co_await NextFrame();
  throw std::runtime_error("boom");
}

TEST_F(RoutineTest, FailingRoutineIsLogged) {
  LogCapture log;
  host->StartCoroutine(Throws());
  engine.Frames(1);
  EXPECT_TRUE(log.Contains(LogType::Exception, "boom"));
  EXPECT_EQ(RoutineRunner::RunningCount(), 0u);
}

TEST_F(RoutineTest, RealtimeWaitIgnoresTimeScale) {
  Time::SetTimeScale(0);
  int done = 0;
  // The counter is a parameter, not a capture: parameters are copied into the coroutine's frame,
  // while captures stay in the closure, which would then have to outlive the routine.
  auto routine = [](int& d) -> Routine {
    co_await WaitForSecondsRealtime(0.15);
    ++d;
  };
  host->StartCoroutine(routine(done));
  // Real time reaches 0.1 s here and 0.2 s a frame later, passing 0.15 although scaled time stands
  // still.
  engine.Frames(1);
  EXPECT_EQ(done, 0);
  engine.Frames(1);
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace Engine
