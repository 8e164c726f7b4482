/*
 * Runs a highlighter on a test engine and checks its fades, its immediate switches and its list of
 * renderers. The fixture gives each test a fresh engine, object and highlighter; the fade tests
 * step time with engine.Frames() and compare the intensity with values worked out by hand. The
 * last test builds children below the object, replaces them and copies the whole object to see
 * when the list is collected.
 */
#include "engine/render/Highlighter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace Engine {
namespace {

class HighlighterTest : public ::testing::Test {
 protected:
  TestEngine engine{0.025};  // a 0.1 s fade takes four frames
  // Members are initialised in order, so the engine exists before the object and the object before
  // its component.
  GameObject* prop = GameObject::Create("Prop");
  Highlighter* highlighter = prop->AddComponent<Highlighter>();

  void SetUp() override {
    // As the editors set it up: 0.1 s linear fades, scaled time.
    highlighter->SetConstantFadeInTime(0.1f);
    highlighter->SetConstantFadeOutTime(0.1f);
    highlighter->SetConstantColor(Color::green());
  }
};

TEST_F(HighlighterTest, ConstantHighlightFadesLinearlyOnItsClock) {
  struct Case {
    const char* name;
    float timeScale;
    bool unscaled;
    float afterOneFrame, afterFourFrames;
  };
  // The step per frame is 0.025 * timeScale / 0.1, so half speed gives 0.125 after one frame and
  // 0.5 after four; with unscaled time the scale drops out.
  const Case cases[] = {
      {"scaled time", 1.0f, false, 0.25f, 1.0f},
      {"half speed game time", 0.5f, false, 0.125f, 0.5f},
      {"paused game", 0.0f, false, 0.0f, 0.0f},
      {"real time ignores the game's speed", 0.5f, true, 0.25f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one highlighter, so each one starts by clearing the intensity the last one
    // left.
    highlighter->ConstantOffImmediate();
    highlighter->SetUseUnscaledTime(c.unscaled);
    Time::SetTimeScale(c.timeScale);
    highlighter->ConstantOn();
    EXPECT_TRUE(highlighter->constantOn());
    EXPECT_EQ(highlighter->constantIntensity(), 0.0f);
    engine.Frames(1);
    EXPECT_NEAR(highlighter->constantIntensity(), c.afterOneFrame, 1e-5f);
    engine.Frames(3);
    EXPECT_NEAR(highlighter->constantIntensity(), c.afterFourFrames, 1e-5f);
    // At full speed six frames of 0.25 would add up to 1.5; the intensity must stop at 1.
    engine.Frames(2);
    EXPECT_LE(highlighter->constantIntensity(), 1.0f);
  }
  Time::SetTimeScale(1);
}

TEST_F(HighlighterTest, FadeOutStartsWhereTheFadeInStoodAndImmediateSwitchesSkipTheFade) {
  highlighter->ConstantOn();
  engine.Frames(2);
  EXPECT_NEAR(highlighter->constantIntensity(), 0.5f, 1e-5f);
  highlighter->ConstantOff();
  engine.Frames(1);
  EXPECT_NEAR(highlighter->constantIntensity(), 0.25f, 1e-5f);
  // Green has alpha 1, so the drawn alpha equals the intensity.
  EXPECT_NEAR(highlighter->drawColor().a, 0.25f, 1e-5f);
  engine.Frames(1);
  // Exact, because Update clamps to the target and snaps to it when nearly there.
  EXPECT_EQ(highlighter->constantIntensity(), 0.0f);
  EXPECT_FALSE(highlighter->constantOn());

  highlighter->ConstantOnImmediate();
  EXPECT_EQ(highlighter->constantIntensity(), 1.0f);
  EXPECT_EQ(highlighter->drawColor(), Color::green());
  engine.Frames(1);
  EXPECT_EQ(highlighter->constantIntensity(), 1.0f);
  highlighter->ConstantOffImmediate();
  EXPECT_EQ(highlighter->constantIntensity(), 0.0f);

  // A zero fade time switches on the next frame.
  highlighter->SetConstantFadeInTime(0);
  highlighter->ConstantOn();
  engine.Frames(1);
  EXPECT_EQ(highlighter->constantIntensity(), 1.0f);
}

TEST_F(HighlighterTest, CoversEveryRendererBelowItsObjectAndCollectsThemAgainWhenDirty) {
  GameObject* chair = CreatePrimitive(PrimitiveType::Cube);
  chair->transform()->SetParent(prop->transform());
  GameObject* cushion = CreatePrimitive(PrimitiveType::Quad);
  cushion->transform()->SetParent(chair->transform());
  cushion->SetActive(false);  // hidden parts are outlined when they show
  GameObject* elsewhere = CreatePrimitive(PrimitiveType::Cube);

  const auto covers = [&](GameObject* go) {
    const auto& list = highlighter->renderers();
    auto* r = go->GetComponent<Renderer>();
    return std::any_of(list.begin(), list.end(), [r](const Ref<Renderer>& x) { return x.get() == r; });
  };
  EXPECT_EQ(highlighter->renderers().size(), 2u);
  EXPECT_TRUE(covers(chair));
  EXPECT_TRUE(covers(cushion));
  EXPECT_FALSE(covers(elsewhere));

  // A replaced model is not seen until the highlighter is told.
  DestroyImmediate(chair);
  GameObject* sofa = CreatePrimitive(PrimitiveType::Cube);
  sofa->transform()->SetParent(prop->transform());
  // Still two entries from the cached list, but the first now refers to a destroyed renderer and
  // tests false.
  EXPECT_EQ(highlighter->renderers().size(), 2u);
  EXPECT_FALSE(highlighter->renderers()[0]);
  highlighter->SetDirty();
  ASSERT_EQ(highlighter->renderers().size(), 1u);
  EXPECT_TRUE(covers(sofa));

  // A copy covers its own renderers, with the settings of the original.
  highlighter->SetOverlay(true);
  // The original's list is already collected here, so the copy finds its own renderers only
  // because it starts out dirty.
  GameObject* twin = Instantiate(prop);
  auto* copy = twin->GetComponent<Highlighter>();
  EXPECT_TRUE(copy->overlay());
  ASSERT_EQ(copy->renderers().size(), 1u);
  EXPECT_EQ(copy->renderers()[0]->gameObject()->transform()->parent(), twin->transform());
}

}  // namespace
}  // namespace Engine
