/*
 * Drives tweens through a test engine frame by frame and checks the value, the state and the
 * callbacks after known numbers of frames. Most tests make their tween with Of, which reads and
 * writes the fixture's value, and collect callback names in log through Note. With 0.25 s a frame,
 * a one-second tween takes four frames, so each expected number can be worked out by hand. A tween
 * made between frames already moves in the next one.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

// Frames of a quarter second keep every time exact.
class TweenTest : public ::testing::Test {
 protected:
  // A tween of `value` from its current value to `end` over `duration`.
  Tween Of(float end, float duration) {
    return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
  // The text is copied into the callback, which may run frames later, while the log is reached
  // through the fixture.
  std::function<void()> Note(std::string what) {
    return [this, what] { log.push_back(what); };
  }

  TestEngine engine{0.25};
  float value = 0;
  std::vector<std::string> log;
};

// Each expected value is 10 times the eased fraction. OutQuad after one frame is 1 - 0.75 * 0.75 =
// 0.4375, so 4.375; OutBack at the half is already past the end, so 10.876975.
TEST_F(TweenTest, ValuesFollowTheEaseAtKnownTimes) {
  struct Case {
    Ease ease;
    int frames;
    float expected;
  };
  const Case cases[] = {
      {Ease::Linear, 1, 2.5f},       {Ease::Linear, 2, 5},           {Ease::InQuad, 2, 2.5f},
      {Ease::OutQuad, 1, 4.375f},    {Ease::InOutCubic, 1, 0.625f},  {Ease::OutBack, 2, 10.876975f},
      {Ease::OutBounce, 2, 7.65625f}, {Ease::InExpo, 2, 0.3125f},    {Ease::OutQuad, 4, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " after " << c.frames << " frames");
    value = 0;
    Tween t = Of(10, 1).SetEase(c.ease);
    engine.Frames(c.frames);
    EXPECT_NEAR(value, c.expected, 1e-5f);
    // Only the row with four frames reaches the one-second end, where the tween kills itself.
    EXPECT_EQ(t.IsActive(), c.frames < 4) << "a finished tween is killed";
    // Tweens stopped short of their end would go on writing value during the next case.
    Tween::KillAll();
  }
  EXPECT_EQ(Tween::DefaultEase(), Ease::OutQuad);
}

// Makes its tween from inside a frame, in the Update of frame 1; the frame check keeps later
// Updates from making more.
class StartsATween : public Behaviour {
 public:
  float value = 0;
  void Update() override {
    if (Time::frameCount() == 1) Tween::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1).SetEase(Ease::Linear);
  }
};

// The step of the frame in which Update made the tween must not advance it: the value is still 0
// after frame 1 and 0.25 after frame 2.
TEST_F(TweenTest, ATweenRunsFromTheFrameAfterItWasMade) {
  auto* maker = GameObject::Create("Maker")->AddComponent<StartsATween>();
  engine.Frames(1);
  EXPECT_EQ(maker->value, 0);
  engine.Frames(1);
  EXPECT_FLOAT_EQ(maker->value, 0.25f);
}

// The delay of 0.5 s takes two frames. The start value is read when it runs out, so the third
// frame gives 4 + (10 - 4) * 0.25 = 5.5, and Elapsed leaves the delay out.
TEST_F(TweenTest, DelayHoldsTheStartAndTheStartValue) {
  Tween t = Of(10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(Note("start"));
  engine.Frames(1);
  EXPECT_TRUE(log.empty());
  value = 4;  // changed during the delay: the tween starts from here
  engine.Frames(1);
  EXPECT_EQ(log, std::vector<std::string>{"start"}) << "the delay has just run out";
  EXPECT_EQ(value, 4);
  engine.Frames(1);
  EXPECT_FLOAT_EQ(value, 5.5f);
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.25f);
  LogCapture warnings;
  // A delay set after the start can no longer hold anything back, so it is answered with a
  // warning.
  t.SetDelay(3);
  EXPECT_TRUE(warnings.Contains(LogType::Warning, "has started"));
}

// Five frames are 1.25 s, a quarter into the second loop. Restart gives 2.5 again, Yoyo runs
// backwards to 7.5, and Incremental goes from 10 to 20 and stands at 12.5. After eight frames both
// loops are done, and the step callback has fired for the last one too.
TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  struct Case {
    LoopType type;
    float atOneAndAQuarter;
    float atEnd;
  };
  const Case cases[] = {{LoopType::Restart, 2.5f, 10}, {LoopType::Yoyo, 7.5f, 0}, {LoopType::Incremental, 12.5f, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    value = 0;
    int steps = 0;
    Tween t = Of(10, 1).SetEase(Ease::Linear).SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
    engine.Frames(5);
    EXPECT_FLOAT_EQ(value, c.atOneAndAQuarter);
    EXPECT_EQ(t.CompletedLoops(), 1);
    engine.Frames(3);
    EXPECT_FLOAT_EQ(value, c.atEnd);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
  Tween t = Of(10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete(Note("complete"));
  // Two loops are over and the third, counted from 0 as loop 2, is even, so Yoyo runs forwards:
  // halfway is 5.
  engine.Frames(10);  // 2.5 s: going up again
  EXPECT_FLOAT_EQ(value, 5);
  t.Complete();
  EXPECT_FLOAT_EQ(value, 5) << "an endless tween has no end to jump to";
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_TRUE(std::isinf(t.Duration()));
  // A kill leaves the value where it is and does not raise OnComplete, so the log stays empty.
  t.Kill();
  engine.Frames(1);
  EXPECT_FLOAT_EQ(value, 5);
  EXPECT_TRUE(log.empty());
}

// SetRelative adds the end to the start value: 3 + 2 = 5. From swaps the roles: the given 10
// becomes the start and the current 3 the end, so halfway is 10 + (3 - 10) * 0.5 = 6.5. From(true)
// takes its argument as an offset: 3 - 1 = 2.
TEST_F(TweenTest, RelativeAndFromValues) {
  value = 3;
  Of(2, 1).SetEase(Ease::Linear).SetRelative();
  engine.Frames(4);
  EXPECT_FLOAT_EQ(value, 5);

  value = 3;
  Of(10, 1).SetEase(Ease::Linear).From();
  EXPECT_FLOAT_EQ(value, 10) << "From shows its start at once";
  engine.Frames(2);
  EXPECT_FLOAT_EQ(value, 6.5f);
  engine.Frames(2);
  EXPECT_FLOAT_EQ(value, 3);

  Of(-1, 1).SetEase(Ease::Linear).From(true);
  EXPECT_FLOAT_EQ(value, 2);
}

// The tween lasts two frames. The second one brings the last update, then step, complete and kill;
// the third shows that nothing follows the kill.
TEST_F(TweenTest, CallbacksComeInTheirOrder) {
  Of(1, 0.5f)
      .OnStart(Note("start"))
      .OnUpdate(Note("update"))
      .OnStepComplete(Note("step"))
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  engine.Frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "update", "step", "complete", "kill"}));
}

TEST_F(TweenTest, KillAndComplete) {
  Tween plain = Of(10, 1).SetEase(Ease::Linear).OnComplete(Note("complete")).OnKill(Note("kill"));
  engine.Frames(1);
  plain.Kill();
  EXPECT_FLOAT_EQ(value, 2.5f);
  EXPECT_EQ(log, std::vector<std::string>{"kill"});

  log.clear();
  Tween completing = Of(20, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
  // Kill(true) jumps to the end even though no frame has run since the tween was made, and raises
  // complete before kill.
  completing.Kill(true);
  EXPECT_EQ(value, 20);
  EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
  EXPECT_FALSE(completing.IsActive());

  // Without auto-kill a completed tween stays active but no longer plays, so it can be restarted.
  Tween kept = Of(30, 1).SetAutoKill(false);
  kept.Complete();
  EXPECT_EQ(value, 30);
  EXPECT_TRUE(kept.IsActive());
  EXPECT_TRUE(kept.IsComplete());
  EXPECT_FALSE(kept.IsPlaying());
}

// Time spent paused does not count: one frame before the pause and one after it make 5. Rewind
// goes back to the start value and stays paused, while Restart plays. Five frames are one more
// than the tween needs, and it must hold its end value.
TEST_F(TweenTest, PausePlayRestartAndRewind) {
  Tween t = Of(10, 1).SetEase(Ease::Linear).SetAutoKill(false).OnStart(Note("start"));
  engine.Frames(1);
  t.Pause();
  engine.Frames(2);
  EXPECT_FLOAT_EQ(value, 2.5f);
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  engine.Frames(1);
  EXPECT_FLOAT_EQ(value, 5);
  t.Rewind();
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(t.IsPlaying());
  t.Restart();
  EXPECT_TRUE(t.IsPlaying());
  engine.Frames(5);
  EXPECT_EQ(value, 10);
  EXPECT_TRUE(t.IsComplete());
  t.Restart();
  engine.Frames(2);
  EXPECT_FLOAT_EQ(value, 5) << "a kept tween plays again from its start values";
  EXPECT_EQ(log, std::vector<std::string>{"start"}) << "OnStart fires once";
}

// At scale 0 just the unscaled tween moves, 0.25 a frame. At scale 2 one frame is worth 0.5 s to
// the scaled tween, while the unscaled one still gains 0.25.
TEST_F(TweenTest, UnscaledTweensRunWhileTimeStands) {
  float unscaled = 0;
  Tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1).SetEase(Ease::Linear).SetUpdate(true);
  Of(1, 1).SetEase(Ease::Linear);
  Time::SetTimeScale(0);
  engine.Frames(2);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  EXPECT_EQ(value, 0);
  Time::SetTimeScale(2);
  engine.Frames(1);
  EXPECT_FLOAT_EQ(unscaled, 0.75f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  Time::SetTimeScale(1);
}

// Killing by target counts the tweens killed and leaves those of other targets running. Destroying
// b ends its tween without a write to other, a kill callback or a log entry.
TEST_F(TweenTest, TargetsAreKilledTogetherAndADestroyedOneEndsQuietly) {
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B");
  float other = 0;
  Tween ofA1 = Of(1, 1).SetTarget(a);
  Tween ofA2 = Of(1, 1).SetTarget(a).OnComplete(Note("complete"));
  Tween ofB = Tween::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1).SetTarget(b).OnKill(Note("killed b"));
  EXPECT_EQ(Tween::KillTweensOf(a, true), 2);
  EXPECT_EQ(log, std::vector<std::string>{"complete"});
  EXPECT_FALSE(ofA1.IsActive());
  EXPECT_TRUE(ofB.IsActive());

  LogCapture logged;
  DestroyImmediate(b);
  engine.Frames(2);
  EXPECT_FALSE(ofB.IsActive());
  EXPECT_EQ(other, 0);
  EXPECT_EQ(log, std::vector<std::string>{"complete"}) << "no callbacks for a gone target";
  EXPECT_TRUE(logged.Entries().empty());
}

TEST_F(TweenTest, AwaitingCompletesAtTheEndOrTheKill) {
  // The lambda captures nothing; its tween and name are passed by value, so the suspended
  // coroutine keeps its own copies. The log is a reference and has to outlive the tasks.
  auto wait = [](Tween t, std::vector<std::string>& log, std::string name) -> Task<> {
    co_await t.AwaitCompletion();
    log.push_back(name + " at frame " + std::to_string(Time::frameCount()));
  };
  Task<> finished = wait(Of(1, 0.5f), log, "finished");
  Tween longOne = Of(1, 10);
  Task<> killed = wait(longOne, log, "killed");
  engine.Frames(1);
  // A kill outside the frame's step resumes the awaiter at once, still at frame 1. The tween that
  // finishes by itself resumes its awaiter in frame 2, before Frames returns.
  longOne.Kill();
  EXPECT_EQ(log, std::vector<std::string>{"killed at frame 1"});
  engine.Frames(1);
  EXPECT_TRUE(finished.IsCompleted());
  EXPECT_EQ(log.back(), "finished at frame 2");
  EXPECT_TRUE(Tween().AwaitCompletion().IsCompleted()) << "nothing to wait for";
}

}  // namespace
}  // namespace Engine
