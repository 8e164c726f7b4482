#include "plimora/backend/FrameTimeout.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "engine/core/Time.h"

namespace Plimora::Network {
namespace {

TEST(FrameTimeoutTest, FiresOnceTheFrameStepsAddUpToTheLimit) {
  Engine::TestEngine engine(0.25);
  FrameTimeout timeout(10);
  engine.Frames(39);
  EXPECT_FALSE(timeout.Fired());
  EXPECT_FALSE(timeout.Token().IsCancellationRequested());
  engine.Frames(1);
  EXPECT_TRUE(timeout.Fired());
  EXPECT_TRUE(timeout.Token().IsCancellationRequested());
}

TEST(FrameTimeoutTest, SuspendedTimeDoesNotCountButAPausedTimeScaleDoes) {
  Engine::TestEngine engine(0.25);
  FrameTimeout timeout(10);
  Engine::Time::SetTimeScale(0);
  engine.Frames(20);
  EXPECT_DOUBLE_EQ(timeout.Elapsed(), 5);
  // A suspended app: hours of real time, then one long frame, which counts as the longest frame only.
  engine.clock().AdvanceRealTime(3600);
  engine.clock().SetFrameStep(3600);
  engine.Frames(1);
  EXPECT_NEAR(timeout.Elapsed(), 5 + Engine::Time::maximumDeltaTime(), 1e-6);
  EXPECT_FALSE(timeout.Fired());
}

}  // namespace
}  // namespace Plimora::Network
