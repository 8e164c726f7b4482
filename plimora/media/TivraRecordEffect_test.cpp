#include "plimora/media/TivraRecordEffect.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"

namespace Plimora {
namespace {

TEST(TivraRecordEffectTest, TheMarkShowsOnEnableBlinksEveryHalfSecondAndStopsWhenDisabled) {
  Engine::TestEngine engine;
  engine.clock().SetFrameStep(0.1);
  Engine::GameObject* holder = Engine::GameObject::Create("Recording");
  holder->SetActive(false);
  auto* effect = holder->AddComponent<TivraRecordEffect>();
  Engine::GameObject* dot = Engine::GameObject::Create("Dot", holder->transform());
  effect->effectImage = dot->AddComponent<Engine::Image>();
  dot->SetActive(false);

  holder->SetActive(true);
  EXPECT_TRUE(dot->activeSelf());
  std::vector<bool> seen;
  for (int i = 0; i < 12; ++i) {
    engine.Frames(1);
    seen.push_back(dot->activeSelf());
  }
  int flips = 0;
  for (std::size_t i = 1; i < seen.size(); ++i) flips += seen[i] != seen[i - 1];
  EXPECT_EQ(flips, 2) << "1.2 s of blinking: two half-second turns past the first";

  effect->SetEnabled(false);
  const bool left = dot->activeSelf();
  engine.Frames(12);
  EXPECT_EQ(dot->activeSelf(), left) << "disabled, it no longer blinks";
}

}  // namespace
}  // namespace Plimora
