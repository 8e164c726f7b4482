/*
 * Checks a component that quiets the particles and audio of its object at start, and native entry
 * points that report failure when their library is absent.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/render/ParticleSystem.h"
#include "plimora/space/ParticleAudioSync.h"
#include "plimora/space/PatternDetector.h"
#include "plimora/space/TextureMaker.h"

namespace ZARARezaz {
namespace {

TEST(ParticleAudioSyncTest, OnStartTheParticlesStopLoopingAndTheAudioStops) {
  Engine::TestEngine engine;
  Engine::GameObject* object = Engine::GameObject::Create("Effect");
  auto* particles = object->AddComponent<Engine::ParticleSystem>();
  auto* audio = object->AddComponent<Engine::AudioSource>();
  // Playing first gives the last check its meaning: a source that was never started would pass it
  // too.
  audio->Play();
  auto* sync = object->AddComponent<ParticleAudioSync>();
  engine.Frames(1);
  // Nothing here assigns system, so the component has found the particle system on its own object
  // within one frame.
  EXPECT_EQ(sync->system.get(), particles);
  EXPECT_FALSE(particles->loop());
  EXPECT_FALSE(audio->isPlaying());
}

// The native library is not part of this system: its entries fail to the caller.
TEST(NativeEntriesTest, AnEntryOfAMissingLibraryFailsToTheCaller) {
  EXPECT_EQ(TextureMaker::TextureMakerInit().code(), Engine::StatusCode::Unavailable);
  EXPECT_FALSE(TextureMaker::SpaceTextureComplate("wall", 4, 4));
  EXPECT_FALSE(PatternDetector::SetIntrinsicParam(1, 1, 0, 0));
}

}  // namespace
}  // namespace ZARARezaz
