/*
 * Runs the shared stopwatch on a test clock of 0.25 s a frame, so the expected times are exact: 2
 * frames make 500 ms.
 */
#include "plimora/core/Korvel.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"

namespace Plimora {
namespace {

class KorvelTest : public ::testing::Test {
 protected:
  // The stopwatch is static and outlives each fixture, so its time and message are cleared here.
  void TearDown() override { Korvel::TEST_Reset(); }
  Engine::TestEngine engine{0.25};
};

TEST_F(KorvelTest, StopKeepsTheElapsedTimeOfTheRun) {
  Stopwatch& watch = Korvel::StartStopWatch("fetch");
  engine.Frames(2);
  Korvel::StopStopWatch();
  EXPECT_FALSE(watch.IsRunning());
  // Frames after the stop must not count.
  engine.Frames(3);
  EXPECT_EQ(watch.ElapsedMilliseconds(), 500);
}

TEST_F(KorvelTest, StartingTwiceRestartsFromZero) {
  Stopwatch& first = Korvel::StartStopWatch("fetch");
  engine.Frames(4);
  Stopwatch& second = Korvel::StartStopWatch("download");
  EXPECT_EQ(&first, &second);  // one shared stopwatch
  EXPECT_TRUE(second.IsRunning());
  EXPECT_EQ(second.ElapsedMilliseconds(), 0);
  engine.Frames(1);
  EXPECT_EQ(second.ElapsedMilliseconds(), 250);
}

}  // namespace
}  // namespace Plimora
