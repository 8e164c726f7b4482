/*
 * Tests clips against a small live tree, Root/Body/Arm/Flag, by setting curves, sampling at chosen
 * times and reading the objects back. It also checks which bindings are refused or replaced, the
 * sign repair of rotation keys, and the order of events.
 */
#include "engine/anim/AnimationClip.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"

namespace Engine {
namespace {

class Glow : public Behaviour, public AnimatedFloatTarget {
 public:
  float intensity = 1.0f;
  // Returning false for other names follows the component's side of the contract: only "intensity"
  // can be written or read.
  bool SetAnimatedFloat(std::string_view property, float value) override {
    if (property != "intensity") return false;
    intensity = value;
    return true;
  }
  std::optional<float> GetAnimatedFloat(std::string_view property) const override {
    if (property != "intensity") return std::nullopt;
    return intensity;
  }
};

class AnimationClipTest : public ::testing::Test {
 protected:
  // Declared first so that the engine exists before the objects below are created, since members
  // are built in declaration order.
  TestEngine engine;
  GameObject* root = GameObject::Create("Root");
  GameObject* arm = GameObject::Create("Arm", GameObject::Create("Body", root->transform())->transform());
  GameObject* flag = GameObject::Create("Flag", arm->transform());
};

TEST_F(AnimationClipTest, SamplingDrivesTransformsActiveFlagsAndComponentFloats) {
  auto* glow = flag->AddComponent<Glow>();
  arm->transform()->SetLocalPosition({5, 6, 7});
  AnimationClip clip("Wave");
  clip.SetCurve<Transform>("Body/Arm", "localPosition.x", AnimationCurve::Linear(0, 0, 2, 4));
  const Quaternion half = Quaternion::Euler(0, 0, 90);
  // Only z and w are keyed. The arm's x and y keep their current 0, which together with these two
  // makes the full 90 degree turn.
  clip.SetCurve<Transform>("Body/Arm", "localRotation.z", AnimationCurve::Constant(0, 2, half.z));
  clip.SetCurve<Transform>("Body/Arm", "localRotation.w", AnimationCurve::Constant(0, 2, half.w));
  clip.SetCurve<Transform>("", "localScale.y", AnimationCurve::Linear(0, 1, 2, 3));
  const float step = std::numeric_limits<float>::infinity();
  // The infinite outgoing slope makes a step: the flag holds 1 until the key at 1 s, then 0, with
  // no values between.
  clip.SetCurve<GameObject>("Body/Arm/Flag", "m_IsActive", AnimationCurve({{0, 1, 0, step}, {1, 0, 0, 0}}));
  clip.SetCurve<Glow>("Body/Arm/Flag", "intensity", AnimationCurve::Linear(0, 0, 2, 10));
  EXPECT_FLOAT_EQ(clip.length(), 2.0f);

  clip.SampleAnimation(root, 0.5f);
  EXPECT_EQ(arm->transform()->localPosition(), Vector3(1, 6, 7));  // only x is animated
  EXPECT_EQ(arm->transform()->localRotation(), half);
  // The scale runs from 1 to 3 over 2 s, so a quarter of the way gives 1 + 0.25 * 2 = 1.5.
  EXPECT_FLOAT_EQ(root->transform()->localScale().y, 1.5f);
  EXPECT_TRUE(flag->activeSelf());
  EXPECT_FLOAT_EQ(glow->intensity, 2.5f);

  clip.SampleAnimation(root, 1.5f);
  EXPECT_FALSE(flag->activeSelf());
  // The flag was switched off earlier in the same sample, yet its component still receives 0.75 *
  // 10 = 7.5.
  EXPECT_FLOAT_EQ(glow->intensity, 7.5f);

  // A path that does not exist is passed over.
  clip.SetCurve<Transform>("Body/Leg", "localPosition.y", AnimationCurve::Constant(0, 1, 3));
  clip.SampleAnimation(root, 1.0f);
  EXPECT_FLOAT_EQ(arm->transform()->localPosition().x, 2.0f);
}

TEST_F(AnimationClipTest, RefusesUnknownPropertiesAndReplacesCurvesOfOneBinding) {
  AnimationClip clip("Bad");
  LogCapture log;
  // The known channel is "localPosition.x", so "position.x" parses to no channel and is refused.
  clip.SetCurve<Transform>("Body", "position.x", AnimationCurve::Constant(0, 1, 1));
  clip.SetCurve<GameObject>("Body", "m_Layer", AnimationCurve::Constant(0, 1, 1));
  EXPECT_EQ(log.Count(LogType::Warning), 2);
  EXPECT_TRUE(clip.curves().empty());

  clip.SetCurve<Transform>("Body", "localPosition.y", AnimationCurve::Constant(0, 1, 1));
  clip.SetCurve<Transform>("Body", "localPosition.y", AnimationCurve::Constant(0, 3, 2));
  ASSERT_EQ(clip.curves().size(), 1u);
  // The length comes from the second curve, whose last key is at 3 s, which shows that the first
  // was replaced.
  EXPECT_FLOAT_EQ(clip.length(), 3.0f);
}

TEST_F(AnimationClipTest, QuaternionContinuityFlipsKeysThatPointAway) {
  AnimationClip clip("Turn");
  const Quaternion a = Quaternion::Euler(0, 170, 0);
  const Quaternion b = Quaternion::Euler(0, -170, 0);  // near a, yet its sign points the long way
  // With y near 0.996 and -0.996 and w near 0.087 in both, the dot product is about -0.985, so the
  // second key must flip.
  ASSERT_LT(Quaternion::Dot(a, b), 0.0f);
  const char* channels[] = {"localRotation.x", "localRotation.y", "localRotation.z", "localRotation.w"};
  for (int i = 0; i < 4; ++i)
    clip.SetCurve<Transform>("Body", channels[i], AnimationCurve({Keyframe(0, a[i]), Keyframe(1, b[i])}));
  clip.EnsureQuaternionContinuity();
  Quaternion second;
  for (int i = 0; i < 4; ++i) second[i] = clip.curves()[i].second.keys()[1].value;
  EXPECT_GT(Quaternion::Dot(a, second), 0.9f);
  EXPECT_EQ(second, Quaternion(-b.x, -b.y, -b.z, -b.w));  // the same rotation as b

  clip.SampleAnimation(root, 0.5f);
  // Halfway, the w values 0.087 and -0.087 cancel and y stays near 0.996; normalizing on write
  // turns that into exactly a half turn.
  EXPECT_EQ(root->transform()->Find("Body")->localRotation(), Quaternion::Euler(0, 180, 0));
}

TEST_F(AnimationClipTest, EventsKeepTimeOrder) {
  AnimationClip clip("Steps");
  clip.AddEvent({0.5f, "B", "", 0, 0});
  clip.AddEvent({0.1f, "A", "", 0, 0});
  // Shares its time with B but was added later, so it must come after B.
  clip.AddEvent({0.5f, "C", "", 0, 0});
  ASSERT_EQ(clip.events().size(), 3u);
  EXPECT_EQ(clip.events()[0].functionName, "A");
  EXPECT_EQ(clip.events()[1].functionName, "B");
  EXPECT_EQ(clip.events()[2].functionName, "C");
}

}  // namespace
}  // namespace Engine
