/*
 * Checks the clock's start, end, stop, restart and text formats. MakeTimer builds a clock on a
 * notification panel and attaches listeners that count finishes and collect updates in the
 * fixture. Most timing is driven by calling Step directly, which makes the values predictable,
 * while engine frames exercise the path through Update.
 */
#include "plimora/games/Timer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/TestEngine.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

class TimerTest : public ::testing::Test {
 protected:
  // A clock as a screen template holds it: the notification panel with its text on the clock's object.
  Timer* MakeTimer(float startTime, bool countdown) {
    Engine::GameObject* object = Engine::GameObject::Create("Timer");
    UI::UIBuild::Place(*object, {200, 80});
    object->AddComponent<UI::NotificationPanel>();
    UI::UIBuild::MakeLabel("Text", object->transform(), "", {200, 80});
    // With the object off, the clock can be added and given its start value and direction before
    // it is woken.
    object->SetActive(false);
    Timer* timer = object->AddComponent<Timer>();
    timer->_startTime = startTime;
    timer->_isCountdownTimer = countdown;
    object->SetActive(true);  // as the screen wakes it
    // Waking already leads to Init through Awake; a second call finds the same parts and leaves
    // the object hidden.
    timer->Init();
    timer->OnFinished.Add([this] { ++finished; });
    timer->OnUpdated.Add([this](float value) { updates.push_back(value); });
    return timer;
  }

  Engine::TestEngine engine{0.25};
  // Shared by all clocks a test makes, so a test that loops over several has to reset it.
  int finished = 0;
  std::vector<float> updates;
};

TEST_F(TimerTest, AFreshClockIsHiddenAndStartingShowsItsStartValue) {
  Timer* timer = MakeTimer(10, true);
  EXPECT_FALSE(timer->gameObject()->activeSelf());
  timer->StartTimer();
  EXPECT_TRUE(timer->gameObject()->activeSelf());
  EXPECT_TRUE(timer->IsTimerRunning());
  EXPECT_EQ(timer->TimerText()->text(), "0:10");
}

TEST_F(TimerTest, ACountdownEndsOneStepAfterCrossingZeroShowingExactlyZeroOnce) {
  Timer* timer = MakeTimer(0.6f, true);
  timer->StartTimer();
  // The value goes 0.6, 0.35, 0.1, -0.15: it is below zero after the third step, but the clock
  // still runs.
  for (int i = 0; i < 3; ++i) timer->Step(0.25f);
  EXPECT_TRUE(timer->IsTimerRunning()) << "the value fell below 0 on this step; the end comes with the next";
  EXPECT_LT(updates.back(), 0.0f);
  timer->Step(0.25f);
  EXPECT_FALSE(timer->IsTimerRunning());
  EXPECT_EQ(updates.back(), 0.0f);
  EXPECT_EQ(timer->RemainTime(), 0.0f);
  EXPECT_EQ(timer->TimerText()->text(), "0:00");
  // Frames after the end go through Update, which takes no step once the flag is cleared, so the
  // finish count stays at 1.
  engine.Frames(5);
  EXPECT_EQ(finished, 1);
}

TEST_F(TimerTest, ACountUpStopsAtItsLimitOrNeverWithANegativeOne) {
  // Steps of 0.25 add up without rounding error in a float, so the limit of 1 is met exactly on
  // the fourth step and 400 steps give 100 seconds.
  const struct {
    float limit;
    int steps;
    bool running;
    float value;
    const char* shown;
  } cases[] = {
      {0, 1, false, 0, "0:00"},    // the limit is reached before the first step
      {1, 4, true, 1, "0:01"},     // 4 x 0.25 reaches the limit on the fourth step ...
      {1, 5, false, 1, "0:01"},    // ... and ends on the fifth
      {-1, 400, true, 100, "1:40"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limit);
    SCOPED_TRACE(c.steps);
    finished = 0;
    Timer* timer = MakeTimer(c.limit, false);
    timer->StartTimer();
    for (int i = 0; i < c.steps; ++i) timer->Step(0.25f);
    EXPECT_EQ(timer->IsTimerRunning(), c.running);
    EXPECT_FLOAT_EQ(timer->ElaspedTime(), c.value);
    EXPECT_EQ(timer->TimerText()->text(), c.shown);
    EXPECT_EQ(finished, c.running ? 0 : 1);
    if (c.limit < 0) {
      // Remaining time is the limit minus the elapsed time, here -1 - 100 = -101.
      EXPECT_LT(timer->RemainTime(), -99.0f);
    }
  }
}

TEST_F(TimerTest, StoppingRaisesNothingAndAStartBeginsAgain) {
  Timer* timer = MakeTimer(30, true);
  timer->StartTimer();
  engine.Frames(8);
  const float left = timer->RemainTime();
  EXPECT_LT(left, 30.0f);
  const std::size_t stepsSoFar = updates.size();
  timer->StopTimer();
  engine.Frames(8);
  EXPECT_EQ(updates.size(), stepsSoFar);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(timer->RemainTime(), left);
  EXPECT_EQ(timer->TimerText()->text(), Timer::FormatClock(left));
  // Starting again is not a resume: the value goes back to the full 30.
  timer->StartTimer();
  EXPECT_FLOAT_EQ(timer->RemainTime(), 30);
  EXPECT_EQ(timer->TimerText()->text(), "0:30");
}

TEST_F(TimerTest, TimesFormatAsMinutesAndSecondsAndAsTimeSpans) {
  // The clock text keeps counting minutes past 59 where the time span carries into hours: 3725.5
  // seconds are "62:05" and "01:02:05.500".
  const struct {
    float seconds;
    const char* clock;
    const char* span;
  } cases[] = {
      {75.9f, "1:15", "00:01:15.900"}, {65.25f, "1:05", "00:01:05.250"}, {0, "0:00", "00:00:00.000"},
      {6000, "100:00", "01:40:00.000"}, {3725.5f, "62:05", "01:02:05.500"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(Timer::FormatClock(c.seconds), c.clock);
    EXPECT_EQ(Timer::FormatTimeSpan(c.seconds), c.span);
  }
  Timer* timer = MakeTimer(90, true);
  timer->StartTimer();
  // 90 - 24.75 leaves 65.25, so the two strings show different parts of the same run.
  timer->Step(24.75f);
  EXPECT_EQ(timer->ToElaspedTimeString(), "00:00:24.750");
  EXPECT_EQ(timer->ToRemainTimeString(), "00:01:05.250");
}

}  // namespace
}  // namespace Plimora
