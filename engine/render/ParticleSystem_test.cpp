#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  TestEngine engine{0.25};
  GameObject* effect = GameObject::Create("Sparkle");
  ParticleSystem* system = effect->AddComponent<ParticleSystem>();
};

TEST_F(ParticleSystemTest, PlaysForItsDurationOnScaledTimeAndLoopsOrEnds) {
  struct Case {
    const char* name;
    bool loop;
    float timeScale;
    int frames;
    bool playing;
    float time;
  };
  const Case cases[] = {
      {"half way", false, 1, 2, true, 0.5f},
      {"a single pass ends at its duration", false, 1, 4, false, 1.0f},
      {"a loop starts again", true, 1, 5, true, 0.25f},
      {"slowed game time", false, 0.5f, 4, true, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    system->Stop();
    system->SetDuration(1);
    system->SetLoop(c.loop);
    Time::SetTimeScale(c.timeScale);
    system->Play();
    engine.Frames(c.frames);
    EXPECT_EQ(system->isPlaying(), c.playing);
    EXPECT_NEAR(system->time(), c.time, 1e-5f);
  }
  Time::SetTimeScale(1);
}

TEST_F(ParticleSystemTest, PlaysOnAwakeEachActivationAndStopsWhenDeactivated) {
  EXPECT_TRUE(system->isPlaying());  // playOnAwake by default
  engine.Frames(2);
  effect->SetActive(false);
  EXPECT_FALSE(system->isPlaying());
  effect->SetActive(true);
  EXPECT_TRUE(system->isPlaying());
  EXPECT_EQ(system->time(), 0.0f);

  // Play on a playing system goes on; Stop goes back to the start.
  engine.Frames(1);
  system->Play();
  EXPECT_EQ(system->time(), 0.25f);
  system->Stop();
  EXPECT_FALSE(system->isPlaying());
  EXPECT_EQ(system->time(), 0.0f);

  system->SetPlayOnAwake(false);
  effect->SetActive(false);
  effect->SetActive(true);
  EXPECT_FALSE(system->isPlaying());
}

}  // namespace
}  // namespace Engine
