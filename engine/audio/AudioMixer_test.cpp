/*
 * Checks the mixer through its public calls: which definitions are refused, how groups are found
 * by trailing names, and how parameters drive volumes through the tree. Each test builds its own
 * mixers.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

TEST(AudioMixer, RefusesDefinitionsThatDoNotMakeATree) {
  const struct {
    const char* name;
    AudioMixer::Definition definition;
  } cases[] = {
      {"repeated group", {"m", {"Master", "Master"}, {}}},
      {"child before parent", {"m", {"Master/BGM", "Master"}, {}}},
      {"empty path", {"m", {""}, {}}},
      {"parameter of no group", {"m", {"Master"}, {{"FXVolume", "Master/FX", 0}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    EXPECT_EQ(AudioMixer::Create(c.definition), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "AudioMixer.Create 'm'"));
  }
}

TEST(AudioMixer, FindsGroupsByWholeTrailingNames) {
  auto mixer = AudioMixer::Create({"m", {"Master", "Master/BGM", "Master/XBGM", "Master/BGM/Jingle"}, {}});
  ASSERT_NE(mixer, nullptr);
  auto bgm = mixer->FindMatchingGroups("BGM");
  // "Master/XBGM" ends in the same letters but has no slash before them, and "Master/BGM/Jingle"
  // does not end in "BGM".
  ASSERT_EQ(bgm.size(), 1u);
  EXPECT_EQ(bgm[0]->path(), "Master/BGM");
  EXPECT_EQ(bgm[0]->name(), "BGM");
  EXPECT_EQ(bgm[0]->audioMixer(), mixer);
  EXPECT_EQ(mixer->FindMatchingGroups("BGM/Jingle").front()->parent(), bgm[0]);
  // The other three paths have "Master" at the front, not at the end.
  EXPECT_EQ(mixer->FindMatchingGroups("Master").size(), 1u);
  EXPECT_EQ(mixer->FindMatchingGroups("").size(), 4u);
  EXPECT_TRUE(mixer->FindMatchingGroups("GM").empty());
}

TEST(AudioMixer, ExposedParametersSetGroupVolumesDownTheTree) {
  auto mixer = AudioMixer::Create(
      {"m", {"Master", "Master/FX"}, {{"MasterVolume", "Master", -6}, {"FXVolume", "Master/FX", 0}, {"Pan", "", 0.5f}}});
  auto fx = mixer->FindMatchingGroups("FX").front();
  float value = 0;
  ASSERT_TRUE(mixer->GetFloat("MasterVolume", value));
  EXPECT_EQ(value, -6);
  // Create has already applied the -6 dB default to Master: 10^(-6/20) = 0.501187, times 1 for FX
  // at 0 dB.
  EXPECT_NEAR(fx->Gain(), 0.501187f, 1e-5f);
  ASSERT_TRUE(mixer->SetFloat("FXVolume", -20));
  // FX at -20 dB adds a factor of 0.1 to Master's 0.501187.
  EXPECT_NEAR(fx->Gain(), 0.0501187f, 1e-6f);
  // "Pan" is bound to no group, so this exercises a value that is stored and reset without
  // touching a volume.
  ASSERT_TRUE(mixer->SetFloat("Pan", 1));
  ASSERT_TRUE(mixer->ClearFloat("Pan"));
  ASSERT_TRUE(mixer->GetFloat("Pan", value));
  EXPECT_EQ(value, 0.5f);
  EXPECT_FALSE(mixer->SetFloat("Nope", 1));
  EXPECT_FALSE(mixer->GetFloat("Nope", value));
  // The failed read must leave the 0.5 from the earlier one in place.
  EXPECT_EQ(value, 0.5f);
  EXPECT_EQ(DecibelsToGain(-80), 0.0f);
}

}  // namespace
}  // namespace Engine
