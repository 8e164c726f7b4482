/*
 * Exercises the sound manager and its pooled sound objects on a test engine whose frames last 0.05
 * s, so one second is 20 frames. The fixture supplies the clips: effects and narration go through
 * wav files on disk, while music is put straight into its bundle. Tests start sounds, let frames
 * pass and then read the engine's audio source, where volumes, mutes and fades end up. Calls with
 * no frame between them happen at the same engine time, and the cool-down and mute tests depend on
 * that.
 */
#include "plimora/core/SoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioCodec.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/Log.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Time.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/core/ResourceManager.h"

namespace Plimora {
namespace {

// Paths have no extension, because the loading calls add ".wav" or ".mp3". Tests count frames
// against these lengths: 0.2 s is 4 frames, and 5 s outlasts the longest wait made while that clip
// plays. Changing a length can break a frame count further down.
constexpr const char* kClick = "_Local/Sound/FX/Click";  // 0.2 s
constexpr const char* kCoin = "_Local/Sound/FX/Coin";    // 0.3 s
constexpr const char* kLong = "_Local/Sound/FX/Long";    // 5 s
constexpr const char* kTown = "Sound/BGM/BGM_MiboTown";  // music, from the town bundle
constexpr const char* kHome = "Sound/BGM/BGM_MiboHome";
constexpr const char* kNarration1 = "_Local/Sound/Narration/Step1";  // 0.2 s
constexpr const char* kNarration2 = "_Local/Sound/Narration/Step2";

// Makes a mono clip at 1000 samples a second, so 0.2 s gives 200 samples. The low rate keeps
// encoding and decoding cheap.
std::shared_ptr<Engine::AudioClip> Clip(const std::string& name, float seconds) {
  return Engine::AudioClip::Create(name, static_cast<int>(seconds * 1000), 1, 1000);
}

class SoundManagerTest : public ::testing::Test {
 protected:
  // The manager is fetched last, so that the settings store and the clips are in place before it
  // can ask for them.
  void SetUp() override {
    ASSERT_TRUE(Engine::PlayerPrefs::Open(folder.path()).ok());
    const struct {
      const char* path;
      float seconds;
    } clips[] = {{kClick, 0.2f}, {kCoin, 0.3f}, {kLong, 5}, {kNarration1, 0.2f}, {kNarration2, 0.2f}};
    for (const auto& clip : clips) WriteWav(clip.path, clip.seconds);
    Engine::Resources::AddFolder(folder.path() / "Resources");
    for (const char* music : {kTown, kHome}) {
      // The extension has to match the one SoundObject::Init passes for music, since key and
      // bundle are derived from path and extension together.
      auto [key, bundle] = ResourceManager::GetKey(music, ".mp3");
      ResourceManager::TEST_AddBundleAsset(bundle, key, Clip(music, 10));
    }
    sound = SoundManager::Instance();
  }
  void TearDown() override { Engine::PlayerPrefs::Close(); }

  // Built-in clips are real files under a resource folder, decoded on load.
  void WriteWav(const std::string& path, float seconds) {
    auto wav = Engine::AudioCodec::Encode(*Clip(path, seconds), Engine::AudioFileFormat::Wav);
    ASSERT_TRUE(wav.ok());
    const std::filesystem::path file = folder.path() / "Resources" / (path + ".wav");
    std::filesystem::create_directories(file.parent_path());
    Engine::TestTempFolder::Write(file, std::string(wav->begin(), wav->end()));
  }
  // Reads what the engine source is set to, which is 0 under a group mute even while the object
  // holds another level to restore.
  static float VolumeOf(const SoundObject* object) { return object->getAudioSource()->volume(); }
  static bool Active(const SoundObject* object) { return object->gameObject()->activeSelf(); }

  // Declared before the folder, so the engine is built first and destroyed last.
  Engine::TestEngine engine{0.05};
  Engine::TestTempFolder folder;
  SoundManager* sound = nullptr;
};

// ---- cool-down --------------------------------------------------------------------------------

TEST_F(SoundManagerTest, AnEffectRepeatedStartsTheCoolDownForEveryEffect) {
  // The first repeat still plays and starts the wait; the third call is refused, and so is another
  // effect. With the default cool-down of 0.1 s, one frame (0.05 s) is too short, and three frames
  // (0.15 s) are enough.
  EXPECT_NE(sound->PlayOneShot(kClick), nullptr);
  EXPECT_NE(sound->PlayOneShot(kClick), nullptr);
  EXPECT_EQ(sound->PlayOneShot(kClick), nullptr);
  EXPECT_EQ(sound->PlayOneShot(kCoin), nullptr);
  engine.Frames(1);
  EXPECT_EQ(sound->PlayOneShot(kCoin), nullptr);
  engine.Frames(2);
  EXPECT_NE(sound->PlayOneShot(kCoin), nullptr);
}

// Five plays within one frame are accepted because no path equals the one just before it.
// Returning to an earlier path, as in click, coin, click, does not count as a repeat.
TEST_F(SoundManagerTest, DifferentEffectsInTurnNeverWait) {
  for (const char* path : {kClick, kCoin, kClick, kCoin, kClick}) {
    SCOPED_TRACE(path);
    EXPECT_NE(sound->PlayOneShot(path), nullptr);
  }
  EXPECT_EQ(sound->PlayOneShot(""), nullptr);
}

// ---- volumes ----------------------------------------------------------------------------------

TEST_F(SoundManagerTest, VolumeIsSettingTimesOwnTimesMaster) {
  std::vector<bool> told;
  sound->SoundVolAction.Add([&](bool muted) { told.push_back(muted); });
  SoundObject* effect = sound->PlayLoop(kLong, SoundGroupKeys::FX, 0.5f);
  ASSERT_NE(effect, nullptr);
  // The master volume is clamped to 0..1, so 1.5 becomes 1 and -2 becomes 0. The 0.4 case must
  // stay last, because the checks after the loop build on that master volume.
  struct Case {
    float asked, master;
  } cases[] = {{1.5f, 1}, {-2, 0}, {0.4f, 0.4f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    sound->SetMasterVol(c.asked);
    EXPECT_FLOAT_EQ(sound->masterVol(), c.master);
    EXPECT_FLOAT_EQ(VolumeOf(effect), 0.5f * c.master);
  }
  sound->SetSettingVolMute(true);
  EXPECT_FLOAT_EQ(VolumeOf(effect), 0);
  // Started while the setting mutes, this effect is silent but keeps its own volume of 1. Unmuting
  // gives it 1 * 0.4 = 0.4, and the older effect 0.5 * 0.4 = 0.2.
  SoundObject* later = sound->PlayOneShot(kClick, SoundGroupKeys::FX, 1);
  EXPECT_FLOAT_EQ(VolumeOf(later), 0);
  sound->SetSettingVolMute(false);
  EXPECT_FLOAT_EQ(VolumeOf(effect), 0.2f);
  EXPECT_FLOAT_EQ(VolumeOf(later), 0.4f);
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(SoundManagerTest, MutingTwiceThenResumingRestoresTheFirstVolumesAndLeavesNarration) {
  SoundObject* music = sound->PlayBGM(kTown, SoundGroupKeys::BGM, 0.8f, false, 0);
  SoundObject* effect = sound->PlayLoop(kLong, SoundGroupKeys::FX, 0.6f);
  sound->PlayAnnouncerSound(kNarration1, false, 0.7f);
  SoundObject* narration = sound->announcerSoundObject();
  ASSERT_TRUE(music && effect && narration);

  // The second mute must not store the already silent volume as the one to restore, or resuming
  // would leave both sources at 0. Narration belongs to neither muted group and keeps its 0.7.
  sound->MuteAll();
  sound->MuteAll();
  EXPECT_FLOAT_EQ(VolumeOf(music), 0);
  EXPECT_FLOAT_EQ(VolumeOf(effect), 0);
  EXPECT_FLOAT_EQ(VolumeOf(narration), 0.7f);
  sound->ResumeAll();
  EXPECT_FLOAT_EQ(VolumeOf(music), 0.8f);
  EXPECT_FLOAT_EQ(VolumeOf(effect), 0.6f);
  // A resume with nothing muted has to change nothing.
  sound->ResumeAll();
  EXPECT_FLOAT_EQ(VolumeOf(music), 0.8f);
}

TEST_F(SoundManagerTest, WhileMutedSourcesStartedOrChangedStaySilentUntilResumed) {
  SoundObject* playing = sound->PlayLoop(kLong, SoundGroupKeys::FX, 0.6f);
  ASSERT_NE(playing, nullptr);
  // Each case acts while the groups are muted and returns the object to watch. The changed master
  // volume gives 0.6 * 0.5 = 0.3 after resuming; narration expects 0.7 both times, since the mute
  // passes it by.
  const struct {
    const char* name;
    std::function<SoundObject*()> duringMute;
    float whileMuted, afterResume;
  } cases[] = {
      {"effect started", [&] { return sound->PlayOneShot(kLong, SoundGroupKeys::FX, 0.5f); }, 0, 0.5f},
      {"music fading in", [&] { return sound->PlayBGM(kTown, SoundGroupKeys::BGM, 0.8f, true, 0.5f); }, 0, 0.8f},
      {"master volume changed",
       [&] {
         sound->SetMasterVol(0.5f);
         return playing;
       },
       0, 0.3f},
      {"narration started",
       [&] {
         sound->PlayAnnouncerSound(kNarration1, false, 0.7f);
         return sound->announcerSoundObject();
       },
       0.7f, 0.7f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes the master volume of 0.5 that one of the cases leaves behind; the case after it
    // expects its full 0.7.
    sound->SetMasterVol(1);
    sound->MuteAll();
    SoundObject* object = c.duringMute();
    ASSERT_NE(object, nullptr);
    // Twenty frames are 1 s, twice the 0.5 s fade, so the fade has written its end level while
    // muted. Resuming must then reveal 0.8, not the silence the fade began with.
    engine.Frames(20);  // past the fade-in
    EXPECT_FLOAT_EQ(VolumeOf(object), c.whileMuted);
    sound->ResumeAll();
    EXPECT_FLOAT_EQ(VolumeOf(object), c.afterResume);
  }
}

TEST_F(SoundManagerTest, StoredSoundSettingAppliesOnTheFirstFrame) {
  // Where the stored value decides, the state set beforehand is its opposite, so the expected
  // result can come only from reading the setting. A missing key counts as "N". Any other text,
  // such as "maybe", leaves the state alone and raises no event.
  struct Case {
    std::optional<std::string> stored;
    bool mutedBefore;
    float settingVol;
    std::vector<bool> told;
  } cases[] = {
      {"Y", false, 0, {true}}, {"N", true, 1, {false}}, {std::nullopt, true, 1, {false}}, {"maybe", true, 0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or("(none)"));
    SoundManager::CleanUpInstance();
    // Destruction needs a frame to complete. From here on the loop uses the fresh manager, because
    // the one fetched in SetUp is gone.
    engine.Frames(1);
    if (c.stored) {
      Engine::PlayerPrefs::SetString(SoundManager::kSoundOffKey, *c.stored);
    } else {
      Engine::PlayerPrefs::DeleteKey(SoundManager::kSoundOffKey);
    }
    SoundManager* fresh = SoundManager::Instance();
    fresh->SetSettingVolMute(c.mutedBefore);
    std::vector<bool> told;
    // Added after the mute call above, so the list records only the events that reading the
    // setting raises.
    fresh->SoundVolAction.Add([&](bool muted) { told.push_back(muted); });
    // Started before the first frame, to show that the setting also reaches a source that is
    // already playing.
    SoundObject* effect = fresh->PlayLoop(kLong, SoundGroupKeys::FX, 1);
    engine.Frames(1);
    EXPECT_FLOAT_EQ(fresh->SettingVol(), c.settingVol);
    EXPECT_FLOAT_EQ(VolumeOf(effect), c.settingVol);
    EXPECT_EQ(told, c.told);
  }
}

TEST_F(SoundManagerTest, SourcesFollowTheMixerGroupOfTheBuiltInMixer) {
  auto mixer = Engine::AudioMixer::Create({"Main", {"Master"}, {{"MasterVolume", "Master", 0}}});
  // Has to be registered before the first effect, since a sound object looks the mixer up in Init.
  // The lambda holds a shared pointer to the mixer, and every object gets that same mixer group,
  // not a copy.
  Engine::Resources::RegisterAsset(SoundObject::kMixerPath, [mixer] { return mixer->groups().front(); });
  SoundObject* effect = sound->PlayOneShot(kClick);
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->getAudioSource()->outputAudioMixerGroup(), mixer->groups().front());
  EXPECT_EQ(effect->Mixer(), mixer);
  // Lowering the exposed value to -80 silences the effect only if its source is still tied to this
  // mixer.
  mixer->SetFloat("MasterVolume", -80);
  EXPECT_FLOAT_EQ(effect->getAudioSource()->audibleVolume(), 0);
}

// ---- music and fades --------------------------------------------------------------------------

TEST_F(SoundManagerTest, MusicFadesInAfterItsDelayAndOutToAStop) {
  SoundObject* music = sound->PlayBGM(kTown, SoundGroupKeys::BGM, 0.8f, true, 1, 0.5f);
  ASSERT_NE(music, nullptr);
  // Timeline: the rise runs from 0.5 s to 1.5 s. After 8 frames (0.4 s) nothing plays; after 20 (1
  // s) the level is about 0.4, half of 0.8; after 35 (1.75 s) it is full. One frame moves it by
  // 0.04, so the tolerance of 0.1 allows for a frame or two of offset.
  engine.Frames(8);  // 0.4 s: still waiting
  EXPECT_FALSE(music->getAudioSource()->isPlaying());
  engine.Frames(12);  // half-way through the rise
  EXPECT_TRUE(music->getAudioSource()->isPlaying());
  EXPECT_NEAR(VolumeOf(music), 0.4f, 0.1f);
  engine.Frames(15);
  EXPECT_FLOAT_EQ(VolumeOf(music), 0.8f);

  sound->StopBGM(music, 1);
  // Half-way down the music is still on. It counts as stopped, and its object goes inactive, only
  // once the full second has passed.
  engine.Frames(10);
  EXPECT_NEAR(VolumeOf(music), 0.4f, 0.1f);
  EXPECT_FALSE(music->isStop());
  engine.Frames(12);
  EXPECT_TRUE(music->isStop());
  EXPECT_FALSE(Active(music));
  EXPECT_FALSE(music->getAudioSource()->isPlaying());
}

TEST_F(SoundManagerTest, NewMusicReplacesTheOldInTheSameObject) {
  EXPECT_EQ(sound->GetBGMInfo().ClipPath, "");
  EXPECT_EQ(sound->GetBGMInfo().Volume, 0);
  SoundObject* town = sound->PlayBGM(kTown, SoundGroupKeys::BGM, 0.5f, false, 0);
  // Copied before the switch, as a feature would do to put the town music back later.
  const BGMInfo before = sound->GetBGMInfo();
  SoundObject* home = sound->PlayBGM(kHome, SoundGroupKeys::BGM, 0.3f, true, 3);
  EXPECT_EQ(home, town);
  EXPECT_EQ(sound->GetBGMInfo().ClipPath, kHome);
  // The fade-in has only begun, so this is the volume asked for, not the level heard now.
  EXPECT_FLOAT_EQ(sound->GetBGMInfo().Volume, 0.3f);
  EXPECT_EQ(sound->GroupObjects(SoundGroupKeys::BGM).size(), 1u);

  // Starting without a fade has to end the 3 s rise still running on the same object; otherwise
  // its next step would overwrite the 0.5.
  sound->PlayBGM(before, false, 0);
  EXPECT_EQ(sound->GetBGMInfo().ClipPath, kTown);
  EXPECT_FLOAT_EQ(VolumeOf(town), 0.5f);
}

TEST_F(SoundManagerTest, MusicStartedDuringTheSceneChangeFadeKeepsPlaying) {
  sound->PlayBGM(kTown, SoundGroupKeys::BGM, 1, false, 0);
  sound->StopAllBGMs();
  // The new music starts 0.25 s into the 1 s fade-out and reuses the fading object. The 40 frames
  // that follow run well past the old fade's end, where a fade still alive would have stopped the
  // new music.
  engine.Frames(5);
  SoundObject* home = sound->PlayBGM(kHome, SoundGroupKeys::BGM, 0.5f, false, 0);
  engine.Frames(40);
  EXPECT_FALSE(home->isStop());
  EXPECT_TRUE(home->getAudioSource()->isPlaying());
  EXPECT_FLOAT_EQ(VolumeOf(home), 0.5f);
}

TEST_F(SoundManagerTest, PausedMusicHoldsItsPlaceAndIsLeftByTheFadeOut) {
  sound->StopAllBGMs();  // no music group yet
  EXPECT_TRUE(sound->GroupObjects(SoundGroupKeys::BGM).empty());

  SoundObject* music = sound->PlayBGM(kTown, SoundGroupKeys::BGM, 0.6f, false, 0);
  engine.Frames(4);
  sound->PauseAllBGM();
  const float at = music->Soundtime();
  // A paused source does not count as playing, so the fade-out passes it over. After 1.5 s the
  // position, the volume and the active state are unchanged.
  sound->StopAllBGMs();
  engine.Frames(30);
  EXPECT_FLOAT_EQ(music->Soundtime(), at);
  EXPECT_FALSE(music->isStop());
  EXPECT_TRUE(Active(music));
  EXPECT_FLOAT_EQ(VolumeOf(music), 0.6f);
  sound->ResumeAllBGM();
  engine.Frames(2);
  EXPECT_GT(music->Soundtime(), at);
}

TEST_F(SoundManagerTest, AudioDeviceChangeRestartsTheMusicStillOn) {
  SoundObject* music = sound->PlayBGM(kTown, SoundGroupKeys::BGM, 0.6f, false, 0);
  engine.Frames(10);
  // The count is compared with its value before the event, so resets made earlier do not matter.
  const int resets = Engine::AudioSettings::resetCount();
  Engine::AudioSettings::TEST_RaiseConfigurationChanged(true);
  EXPECT_EQ(Engine::AudioSettings::resetCount(), resets + 1);
  EXPECT_TRUE(music->getAudioSource()->isPlaying());
  // Play sets the position to 0.01 s, not 0, hence a small upper bound. Without a restart the
  // position would be near 0.5 s after the ten frames.
  EXPECT_LT(music->Soundtime(), 0.02f);  // from the start again
  EXPECT_FLOAT_EQ(VolumeOf(music), 0.6f);

  // Music that was stopped on purpose must stay off when the device changes again.
  music->StopLoop(false, 0);
  Engine::AudioSettings::TEST_RaiseConfigurationChanged(true);
  EXPECT_FALSE(music->getAudioSource()->isPlaying());
}

// ---- pool -------------------------------------------------------------------------------------

TEST_F(SoundManagerTest, FinishedEffectsAreReusedAndEachIsInItsGroupOnce) {
  SoundObject* click = sound->PlayOneShot(kClick);
  SoundObject* coin = sound->PlayOneShot(kCoin);
  ASSERT_TRUE(click && coin);
  EXPECT_NE(click, coin);
  ASSERT_TRUE(engine.FramesUntil([&] { return !Active(click) && !Active(coin); }, 20));

  std::vector<SoundObject*> again = {sound->PlayOneShot(kClick), sound->PlayOneShot(kCoin)};
  std::vector<SoundObject*> first = {click, coin};
  // Which free object serves which clip is left open, so both lists are sorted before comparing.
  // The group itself is compared unsorted: still two entries in their first order, so reuse has
  // not added an object twice.
  std::sort(again.begin(), again.end());
  std::sort(first.begin(), first.end());
  EXPECT_EQ(again, first);
  EXPECT_EQ(sound->GroupObjects(SoundGroupKeys::FX), (std::vector<SoundObject*>{click, coin}));

  // Both busy: the next effect gets an object of its own.
  SoundObject* third = sound->PlayOneShot(kLong);
  EXPECT_TRUE(third != click && third != coin);
  EXPECT_EQ(sound->GroupObjects(SoundGroupKeys::FX).size(), 3u);
  EXPECT_EQ(sound->transform()->childCount(), 3);

  // The reference turns empty once its object is destroyed, which shows that pooled objects go
  // with the manager.
  Engine::Ref<SoundObject> kept(third);
  SoundManager::CleanUpInstance();
  engine.Frames(1);
  EXPECT_FALSE(kept);
}

TEST_F(SoundManagerTest, AMissingClipIsLoggedAndItsObjectLeavesThePool) {
  SoundObject* click = sound->PlayOneShot(kClick);
  ASSERT_TRUE(engine.FramesUntil([&] { return !Active(click); }, 20));
  Engine::LogCapture log;
  // The idle click object is reused for this path and destroyed when the clip is not found. It
  // leaves the group at once, but stays a child until a frame has run.
  EXPECT_EQ(sound->PlayOneShot("_Local/Sound/FX/Nothing"), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "_Local/Sound/FX/Nothing 존재하지 않는 음원 파일입니다."));
  EXPECT_TRUE(sound->GroupObjects(SoundGroupKeys::FX).empty());
  EXPECT_EQ(sound->PlayBGM("Sound/BGM/Nothing", SoundGroupKeys::BGM, 1, true, 3), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Sound/BGM/Nothing 존재하지 않는 음원 파일입니다."));
  engine.Frames(1);
  EXPECT_EQ(sound->transform()->childCount(), 0);
  EXPECT_NE(sound->PlayOneShot(kCoin), nullptr);
}

// ---- narration --------------------------------------------------------------------------------

TEST_F(SoundManagerTest, NarrationListPlaysInTurnThroughOneObject) {
  std::vector<std::string> clips;
  std::vector<float> times;
  // Records clip and time at each announcement; the clip path is already the new one when the
  // event is raised.
  sound->beforePlayAnnouncerSoundListener.Add([&] {
    clips.push_back(sound->getAnnouncerSoundClip());
    times.push_back(Engine::Time::time());
  });
  sound->PlayAnnouncerSounds({kNarration1, kNarration2}, 0.1f, 0.2f);
  // Nothing plays yet, because the list first waits its start delay of 0.1 s.
  EXPECT_TRUE(sound->isAnnouncerSoundStop());
  ASSERT_TRUE(engine.FramesUntil([&] { return clips.size() == 2; }, 40));
  EXPECT_EQ(clips, (std::vector<std::string>{kNarration1, kNarration2}));
  // The first clip's 0.2 s, then the 0.2 s between clips.
  EXPECT_NEAR(times[1] - times[0], 0.4f, 0.11f);
  EXPECT_EQ(sound->GroupObjects(SoundGroupKeys::Narration).size(), 1u);
  EXPECT_FALSE(sound->isAnnouncerSoundStop());
  engine.Frames(1);
  EXPECT_GT(sound->announcerSoundPlaybackTime(), 0.01f);

  sound->StopAnnouncerSound();
  EXPECT_TRUE(sound->isAnnouncerSoundStop());
  // Stopping keeps the path of the last clip.
  EXPECT_EQ(sound->getAnnouncerSoundClip(), kNarration2);

  // A missing next clip takes the narration object with it; the next clip makes a new one.
  Engine::LogCapture log;
  sound->PlayAnnouncerSound("_Local/Sound/Narration/Nothing");
  // This wording differs from the one in the missing-effect test: it comes from isSuccessSetClip,
  // which swaps a clip on an existing object, not from Init.
  EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "_Local/Sound/Narration/Nothing 존재 하지 않는 음원 파일 입니다."));
  EXPECT_EQ(sound->announcerSoundObject(), nullptr);
  EXPECT_TRUE(sound->GroupObjects(SoundGroupKeys::Narration).empty());
  sound->PlayAnnouncerSound(kNarration1);
  ASSERT_NE(sound->announcerSoundObject(), nullptr);
  EXPECT_EQ(clips.back(), kNarration1);
}

}  // namespace
}  // namespace Plimora
