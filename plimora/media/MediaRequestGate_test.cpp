/*
 * Runs three requests through one gate and records when each enters and leaves, with the first
 * held open and then failing.
 */
#include "plimora/media/MediaRequestGate.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/TestEngine.h"

namespace Plimora {
namespace {

TEST(MediaRequestGate, RequestsPassOneAtATimeAndAFailedOneLetsTheNextThrough) {
  Engine::TestEngine engine;
  MediaRequestGate gate;
  std::vector<std::string> steps;
  Engine::TaskCompletionSource<> firstReply;
  auto request = [&](std::string name, bool fails) -> Engine::Task<> {
    // The pass lives in the coroutine, so the throw below releases it too.
    MediaRequestGate::Pass pass = co_await gate.Enter();
    steps.push_back(name + " in");
    // Only a waits here, holding the gate while b and c queue.
    if (name == "a") co_await firstReply.GetTask();
    if (fails) throw std::runtime_error("refused");
    steps.push_back(name + " out");
  };
  auto a = request("a", true);
  auto b = request("b", false);
  auto c = request("c", false);
  engine.Frames(3);
  EXPECT_EQ(steps, std::vector<std::string>{"a in"});
  firstReply.TrySetResult();
  engine.Frames(5);
  EXPECT_TRUE(a.IsFaulted());
  EXPECT_TRUE(b.IsCompletedSuccessfully() && c.IsCompletedSuccessfully());
  // a throws before its "out", leaving one step from a and two each from b and c.
  EXPECT_EQ(steps.size(), 5u);
  EXPECT_EQ(steps[1].back(), 'n') << "b or c enters only after a has ended";
  EXPECT_EQ(steps[2].substr(0, 1), steps[1].substr(0, 1)) << "and leaves before the other enters";
  EXPECT_FALSE(gate.IsPending());
}

}  // namespace
}  // namespace Plimora
