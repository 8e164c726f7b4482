/*
 * Runs coroutine tasks on a test engine whose frames last 0.1 s and checks when they start,
 * resume, fail, are cancelled and unwind. A task body runs at once up to its first unfinished
 * wait; stepping frames then carries it on, except where a completion source resumes it directly.
 * The coroutines report through references to variables of the test, which are declared before the
 * task and so outlive it. The last test shuts the engine down under waiting tasks and counts the
 * coroutine frames that unwind.
 */
#include "engine/async/Task.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/TaskCombinators.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

class TaskTest : public ::testing::Test {
 protected:
  // The frame counts the tests expect follow from this step of 0.1 s.
  TaskTest() : engine(0.1) {}
  TestEngine engine;
};

// The coroutine frame keeps only a reference to the trace, so the caller's vector has to live as
// long as the task.
Task<int> AddLater(int a, int b, std::vector<std::string>& trace) {
  trace.push_back("start");
  co_await Delay(0.25);  // game time: three frames of 0.1 s
  trace.push_back("after delay");
  co_await NextFrame();
  co_return a + b;
}

Task<std::string> Chain(std::vector<std::string>& trace) {
  int sum = co_await AddLater(2, 3, trace);
  co_return "sum " + std::to_string(sum);
}

TEST_F(TaskTest, RunsEagerlyAndResumesOnTheFrameLoop) {
  std::vector<std::string> trace;
  Task<std::string> t = Chain(trace);
  EXPECT_EQ(trace, std::vector<std::string>{"start"});  // ran up to its first wait at once
  EXPECT_FALSE(t.IsCompleted());
  // Two frames make 0.2 s, short of the 0.25 s delay. The third reaches 0.3 s, and the fourth ends
  // NextFrame and completes both AddLater and Chain.
  engine.Frames(2);
  EXPECT_EQ(trace.size(), 1u);
  engine.Frames(1);
  EXPECT_EQ(trace.size(), 2u);
  engine.Frames(1);
  ASSERT_TRUE(t.IsCompletedSuccessfully());
  EXPECT_EQ(t.Result(), "sum 5");
}

Task<int> Fails() {
  // Waiting first makes the exception come out of a later resume, not out of the call that starts
  // the task.
  co_await NextFrame();
  throw std::runtime_error("bad reply");
}

Task<std::string> CatchesFailure() {
  try {
    co_await Fails();
  } catch (const std::runtime_error& e) {
    co_return std::string("caught ") + e.what();
  }
  co_return "not thrown";
}

TEST_F(TaskTest, FailureRethrowsToTheAwaiter) {
  Task<std::string> t = CatchesFailure();
  engine.FramesUntil([&] { return t.IsCompleted(); });
  EXPECT_EQ(t.Result(), "caught bad reply");
}

TEST_F(TaskTest, UnawaitedFailureIsLoggedButCancellationIsNot) {
  LogCapture log;
  // With no awaiter to rethrow to, the failure can only show up in the log.
  Fails().Forget();
  auto cancelled = []() -> Task<> {
    co_await NextFrame();
    throw OperationCanceledException();
  };
  cancelled();  // dropped while running: runs on without an owner
  engine.Frames(2);
  EXPECT_TRUE(log.Contains(LogType::Exception, "bad reply"));
  // One entry in all: the failure of Fails(). The cancelled task ended in the same frames and
  // added none.
  EXPECT_EQ(log.Count(LogType::Exception), 1);
  EXPECT_EQ(TaskScheduler::WaitingCount(), 0u);
}

TEST_F(TaskTest, CancellationEndsAWaitWithOperationCanceled) {
  CancellationTokenSource cts;
  // The token is a parameter, so the coroutine frame holds its own copy; a lambda's captures would
  // stay in the closure object instead.
  auto wait = [](CancellationToken token) -> Task<> { co_await Delay(100, token); };
  Task<> t = wait(cts.Token());
  engine.Frames(3);
  EXPECT_FALSE(t.IsCompleted());
  cts.Cancel();
  engine.Frames(1);
  ASSERT_TRUE(t.IsCompleted());
  EXPECT_TRUE(t.IsCanceled());
  EXPECT_THROW(t.Result(), OperationCanceledException);

  // A token cancelled before the wait begins does not wait at all.
  Task<> again = wait(cts.Token());
  // No frame has been stepped since the call, so the task must have ended inside it.
  EXPECT_TRUE(again.IsCanceled());
}

TEST_F(TaskTest, CancelAfterUsesRealTime) {
  Time::SetTimeScale(0);  // game time stands still; real time goes on
  CancellationTokenSource cts;
  cts.CancelAfter(0.35);
  // The condition never holds, so only the token can end this wait.
  auto wait = [](CancellationToken token) -> Task<> { co_await WaitUntil([] { return false; }, token); };
  Task<> t = wait(cts.Token());
  // Three frames make 0.3 s of real time, short of 0.35 s; two more reach 0.5 s.
  engine.Frames(3);
  EXPECT_FALSE(cts.IsCancellationRequested());
  engine.Frames(2);
  EXPECT_TRUE(t.IsCanceled());
}

TEST_F(TaskTest, LinkedSourceCancelsWithAnyParent) {
  CancellationTokenSource a, b;
  auto linked = CancellationTokenSource::CreateLinkedTokenSource({a.Token(), b.Token()});
  int calls = 0;
  linked.Token().Register([&] { ++calls; });
  b.Cancel();
  EXPECT_TRUE(linked.IsCancellationRequested());
  // The linked source is already cancelled through b, so a second parent must not run the callback
  // again.
  a.Cancel();
  EXPECT_EQ(calls, 1);
}

// co_await binds tighter than the multiplication, so the awaited 21 is doubled to 42. The source
// is taken by value, and the copy still completes with the caller's tcs.
Task<int> Doubled(TaskCompletionSource<int> source) { co_return co_await source.GetTask() * 2; }

TEST_F(TaskTest, CompletionSourceFirstResultWins) {
  TaskCompletionSource<int> tcs;
  Task<int> t = Doubled(tcs);
  EXPECT_FALSE(t.IsCompleted());
  EXPECT_TRUE(tcs.TrySetResult(21));
  EXPECT_FALSE(tcs.TrySetResult(1));
  EXPECT_FALSE(tcs.TrySetCanceled());
  ASSERT_TRUE(t.IsCompleted());  // resumed at once, on this (the main) thread
  EXPECT_EQ(t.Result(), 42);
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndWhenAnyForTheFirst) {
  auto after = [](double s, int v) -> Task<int> {
    co_await Delay(s);
    co_return v;
  };
  // The second part ends first, yet the results are expected in the order of the input: 1, then 2.
  std::vector<Task<int>> parts;
  parts.push_back(after(0.3, 1));
  parts.push_back(after(0.1, 2));
  Task<std::vector<int>> all = WhenAll(std::move(parts));

  std::vector<Task<int>> race;
  race.push_back(after(0.5, 7));
  race.push_back(after(0.2, 8));
  // The result is the index of the first task to finish, here 1 for the 0.2 s wait. The race
  // vector stays usable, and the slower task is still running afterwards.
  Task<std::size_t> any = WhenAny(race);

  engine.FramesUntil([&] { return any.IsCompleted(); });
  EXPECT_EQ(any.Result(), 1u);
  EXPECT_FALSE(race[0].IsCompleted());
  engine.FramesUntil([&] { return all.IsCompleted(); });
  EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));
}

TEST_F(TaskTest, WithTimeoutFailsASlowWaitAndPassesAFastOne) {
  TaskCompletionSource<int> never;
  Task<int> slow = WithTimeout(never.GetTask(), 0.5);
  // This task is complete before the timeout starts, so its result can be read without stepping a
  // frame.
  Task<int> fast = WithTimeout(FromResult(5), 0.5);
  EXPECT_EQ(fast.Result(), 5);
  // 0.4 s have passed, still short of the 0.5 s limit.
  engine.Frames(4);
  EXPECT_FALSE(slow.IsCompleted());
  engine.FramesUntil([&] { return slow.IsCompleted(); }, 10);
  EXPECT_THROW(slow.Result(), TimeoutException);
}

TEST_F(TaskTest, CoreWaitsWorkInTasks) {
  int step = 0;
  auto flow = [](int& s) -> Task<> {
    co_await WaitForSeconds(0.15);
    s = 1;
    co_await WaitForEndOfFrame();
    s = 2;
  };
  Task<> t = flow(step);
  // 0.1 s is short of 0.15 s. The second frame passes it, and the end-of-frame wait finishes
  // within that same frame, so step goes from 0 to 2 between the checks.
  engine.Frames(1);
  EXPECT_EQ(step, 0);
  engine.Frames(1);
  EXPECT_EQ(step, 2);
  EXPECT_TRUE(t.IsCompletedSuccessfully());
}

// Marks, when the frame that holds it unwinds, whether the scene object was still there.
struct Unwound {
  Ref<GameObject> scene;
  int* count;
  bool* sceneStood;
  // Runs when the coroutine's locals are destroyed, so the count shows that the frame was really
  // unwound and not merely marked as cancelled.
  ~Unwound() {
    ++*count;
    *sceneStood = static_cast<bool>(scene);
  }
};

// Unwound keeps pointers to these fields, so a Pending must stay in place until its tasks have
// unwound.
struct Pending {
  Ref<GameObject> scene;
  int unwound = 0;
  bool sceneStood = false;
};

Task<> OnDelayWithTimer(Pending& p) {
  Unwound u{p.scene, &p.unwound, &p.sceneStood};
  // Declared after u and so destroyed before it: the count rises only once the source, with its
  // timer still pending, is gone.
  CancellationTokenSource cts;
  cts.CancelAfter(1000);
  co_await Delay(100, cts.Token());
}

Task<> OnCoreSeconds(Pending& p) {
  Unwound u{p.scene, &p.unwound, &p.sceneStood};
  co_await WaitForSeconds(100);
}

Task<> OnCoreCondition(Pending& p) {
  Unwound u{p.scene, &p.unwound, &p.sceneStood};
  co_await WaitUntil([] { return false; });
}

Task<> OnAWaitingTask(Pending& p) {
  Unwound u{p.scene, &p.unwound, &p.sceneStood};
  // Both coroutines hold an Unwound on the same Pending, which gives the count of 2 in the table.
  co_await OnCoreSeconds(p);
}

TEST_F(TaskTest, ShutdownEndsPendingWaitsCancelledAndFreesTheirFrames) {
  const struct {
    const char* name;
    Task<> (*start)(Pending&);
    int frames;  // frames unwound per task
  } cases[] = {
      {"delay with a cancel-after timer", OnDelayWithTimer, 1},
      {"core seconds wait", OnCoreSeconds, 1},
      {"core condition wait", OnCoreCondition, 1},
      {"awaiting a waiting task", OnAWaitingTask, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Pending owned{GameObject::Create("Scene")};
    Pending forgotten{owned.scene};
    Task<> task = c.start(owned);
    // One task is held and one forgotten, so unwinding is checked with and without an owner.
    c.start(forgotten).Forget();
    engine.Frames(3);
    ASSERT_FALSE(task.IsCompleted());

    // No frame is stepped after this, so the tasks must unwind inside Shutdown itself. The next
    // case then starts new waits on the same fixture.
    Shutdown();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(owned.unwound, c.frames);
    EXPECT_EQ(forgotten.unwound, c.frames);
    // The tasks unwind before the scene objects go, so what they touch on the way out still stands.
    EXPECT_TRUE(owned.sceneStood);
    EXPECT_TRUE(forgotten.sceneStood);
    EXPECT_EQ(TaskScheduler::WaitingCount(), 0u);
  }
}

}  // namespace
}  // namespace Engine
