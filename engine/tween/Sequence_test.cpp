/*
 * Runs sequences on a test engine, mostly with 0.25 s frames, and checks the animated values, the
 * callback log and the logged warnings. The three floats are driven by linear tweens, so the
 * expected numbers are plain shares of the way, and the frame count times 0.25 gives the
 * sequence's position. A sequence made between frames takes its first step in the next one, so no
 * extra frame is counted.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

class SequenceTest : public ::testing::Test {
 protected:
  static Tween Of(float& v, float end, float duration) {
    return Tween::To([&v] { return v; }, [&v](float n) { v = n; }, end, duration).SetEase(Ease::Linear);
  }
  std::function<void()> Note(std::string what) {
    return [this, what] { log.push_back(what); };
  }

  TestEngine engine{0.25};
  float x = 0, y = 0, z = 0;
  std::vector<std::string> log;
};

TEST_F(SequenceTest, PlacesTweensOnOneTimeline) {
  Sequence s = Sequence::Create();
  s.Append(Of(x, 1, 1))           // x: 0.5 .. 1.5 once prepended
      .Join(Of(y, 1, 0.5f))       // y: 0.5 .. 1
      .AppendInterval(0.5f)       // nothing: 1.5 .. 2
      .Append(Of(x, 2, 0.5f))     // x again: 2 .. 2.5, from where the first left it
      .Insert(0.25f, Of(z, 1, 0.25f))  // z: 0.75 .. 1
      .PrependInterval(0.5f);
  // Before the prepend: x 0 to 1, y 0 to 0.5, a gap to 1.5, x again 1.5 to 2, z 0.25 to 0.5.
  // Shifting all by 0.5 gives the length 2.5.
  EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
  struct Step {
    int frames;
    float x, y, z;
  };
  // Frames add up from row to row: the checks fall at 0.5, 0.75, 1, 1.5, 1.75 and 2.25 s. At 2.25
  // the second x tween is halfway from 1 to 2.
  const Step steps[] = {{2, 0, 0, 0}, {1, 0.25f, 0.5f, 0}, {1, 0.5f, 1, 1},
                        {2, 1, 1, 1}, {1, 1, 1, 1},        {2, 1.5f, 1, 1}};
  int at = 0;
  for (const Step& step : steps) {
    engine.Frames(step.frames);
    at += step.frames;
    SCOPED_TRACE(testing::Message() << "at " << at * 0.25 << " s");
    EXPECT_FLOAT_EQ(x, step.x);
    EXPECT_FLOAT_EQ(y, step.y);
    EXPECT_FLOAT_EQ(z, step.z);
  }
  EXPECT_TRUE(s.IsActive());
  engine.Frames(1);
  EXPECT_FLOAT_EQ(x, 2);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, CallbacksFireInTimeOrderEvenInOneLongFrame) {
  // "after a" and the y tween both start at 0.5; the callback was placed first, so it precedes "b
  // start". The sequence's own OnComplete comes after its items have been rendered.
  const std::vector<std::string> expected = {"mid", "a done", "after a", "b start", "end", "sequence done"};
  for (double frame : {0.25, 5.0}) {
    SCOPED_TRACE(frame);
    log.clear();
    engine.clock().SetFrameStep(frame);
    Sequence::Create()
        .Append(Of(x, 1, 0.5f).OnComplete(Note("a done")))
        .AppendCallback(Note("after a"))
        .Append(Of(y, 1, 0.5f).OnStart(Note("b start")))
        .InsertCallback(0.25f, Note("mid"))
        .AppendCallback(Note("end"))
        .OnComplete(Note("sequence done"));
    engine.Frames(5);
    EXPECT_EQ(log, expected);
  }
}

TEST_F(SequenceTest, RestartLoopsRewindTheChildrenAndYoyoPlaysThemBack) {
  Sequence restart = Sequence::Create();
  restart.Append(Of(x, 1, 0.5f)).Append(Of(y, 1, 0.5f)).SetLoops(2);
  engine.Frames(3);
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_FLOAT_EQ(y, 0.5f);
  // At 1.25 s the second cycle is 0.25 s in: crossing 1 s rewound both children, and only x has
  // moved again.
  engine.Frames(2);
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_FLOAT_EQ(y, 0) << "the second loop starts every child afresh";
  engine.Frames(3);
  EXPECT_FLOAT_EQ(y, 1);
  EXPECT_FALSE(restart.IsActive());

  // Tweens read their start value when they start, so the floats must be back at 0 before the next
  // sequence runs.
  x = y = 0;
  int passes = 0;
  Sequence yoyo = Sequence::Create();
  yoyo.Append(Of(x, 1, 0.5f)).AppendCallback([&] { ++passes; }).Append(Of(y, 1, 0.5f)).SetLoops(2, LoopType::Yoyo);
  engine.Frames(5);  // 1.25 s: 0.75 s into the timeline, on the way back
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_FLOAT_EQ(y, 0.5f);
  engine.Frames(2);
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_FLOAT_EQ(y, 0);
  // Position 2 s is the end of cycle 1, mirrored to local time 0.
  engine.Frames(1);
  EXPECT_FLOAT_EQ(x, 0);
  EXPECT_EQ(passes, 2) << "the callback fires on the way out and on the way back";
}

TEST_F(SequenceTest, KillingTheSequenceKillsItsTweens) {
  Tween child = Of(x, 1, 1).OnKill(Note("child killed"));
  Sequence s = Sequence::Create();
  s.Append(child).OnKill(Note("sequence killed"));
  engine.Frames(1);
  LogCapture warnings;
  child.Kill();
  EXPECT_TRUE(warnings.Contains(LogType::Warning, "controlled by its sequence"));
  EXPECT_TRUE(child.IsActive());
  EXPECT_TRUE(child.IsPlaying());
  s.Kill();
  EXPECT_FALSE(child.IsActive());
  // Children are killed before the sequence's own OnKill fires.
  EXPECT_EQ(log, (std::vector<std::string>{"child killed", "sequence killed"}));
  EXPECT_FLOAT_EQ(x, 0.25f);
}

TEST_F(SequenceTest, RefusesTweensThatCannotBePlaced) {
  Tween started = Of(x, 1, 1);
  engine.Frames(1);
  Sequence inner = Sequence::Create();
  inner.Append(Of(z, 1, 1));
  Sequence outer = Sequence::Create();
  outer.Append(inner);
  Sequence self = Sequence::Create();
  LogCapture logged;
  outer.Append(started);
  // self is new and has no parent, so it gets past the first check and is refused for being the
  // sequence itself.
  self.Append(self);
  EXPECT_EQ(logged.Count(LogType::Error), 2);
  inner.Append(Of(y, 1, 1));
  EXPECT_TRUE(logged.Contains(LogType::Warning, "controlled by its sequence"));
  EXPECT_TRUE(started.IsPlaying());
  EXPECT_FLOAT_EQ(outer.Duration(), 1);
  engine.Frames(1);
  outer.Append(Of(y, 1, 1));
  EXPECT_TRUE(logged.Contains(LogType::Warning, "has started"));
}

TEST_F(SequenceTest, NestedSequencesAndGoneTargets) {
  auto* holder = GameObject::Create("Holder");
  Sequence inner = Sequence::Create();
  // In outer's time: x runs 0 to 0.5, y 0.5 to 1, z 1 to 1.5. The holder goes at 0.75 s, before z
  // starts.
  inner.Append(Of(y, 1, 0.5f)).Append(Of(z, 1, 0.5f).SetTarget(holder));
  Sequence outer = Sequence::Create();
  outer.Append(Of(x, 1, 0.5f)).Append(inner);
  engine.Frames(3);
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_FLOAT_EQ(y, 0.5f);
  DestroyImmediate(holder);
  engine.Frames(2);
  EXPECT_FLOAT_EQ(y, 1);
  EXPECT_EQ(z, 0) << "the tween of the destroyed object stopped; the rest went on";
  bool done = false;
  auto wait = [&]() -> Task<> {
    co_await outer.AwaitCompletion();
    done = true;
  };
  Task<> waiting = wait();
  // The killed z tween keeps its length in the timeline, so outer still ends at 1.5 s.
  engine.Frames(2);
  EXPECT_TRUE(done);
  EXPECT_FALSE(outer.IsActive());
}

}  // namespace
}  // namespace Engine
