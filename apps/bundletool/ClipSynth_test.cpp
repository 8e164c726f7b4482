/*
 * Checks the synthesiser at two levels: the samples Render returns, measured by length, peak and
 * pitch, and whole source folders that Stage copies and a real bundle build then reads back. The
 * fixture writes small source folders into a temporary place, so the tests need no files of their
 * own.
 */
#include "ClipSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/TestEngine.h"
#include "engine/store/TestTempFolder.h"

namespace {

namespace fs = std::filesystem;

float Peak(const std::vector<float>& x) {
  float peak = 0;
  for (float s : x) peak = std::max(peak, std::abs(s));
  return peak;
}

// Zero crossings per second over a stretch: twice the pitch of a plain tone.
float Crossings(const std::vector<float>& x, std::size_t from, std::size_t count) {
  // Compares neighbours from x[from] to x[from + count - 1], so the caller must keep that stretch
  // inside the samples. A plain 440 Hz tone gives about 880.
  int n = 0;
  for (std::size_t i = from + 1; i < from + count; ++i) n += (x[i - 1] < 0) != (x[i] < 0);
  return float(n) * ClipSynth::kSampleRate / float(count);
}

TEST(ClipSynthTest, EachKindIsAudibleOfItsLengthAndTheSameOnEveryRun) {
  for (const char* kind : {"music", "rise", "fall", "count"}) {
    SCOPED_TRACE(kind);
    const SynthClip clip{.file = "sound/bgm/a.mp3", .kind = kind, .seconds = 2};
    const std::vector<float> samples = ClipSynth::Render(clip);
    EXPECT_EQ(samples.size(), std::size_t(2 * ClipSynth::kSampleRate));
    // The scaling in Render sets this peak for every kind, however many notes overlap.
    EXPECT_NEAR(Peak(samples), 0.7f, 1e-3);
    EXPECT_EQ(samples.front(), 0) << "a loop starts without a click";
    EXPECT_EQ(samples, ClipSynth::Render(clip));
  }
  EXPECT_TRUE(ClipSynth::Render({.file = "a.mp3", .kind = "noise"}).empty());
  // Two pieces of music differ by their names, a rising arpeggio climbs and a falling one drops.
  EXPECT_NE(ClipSynth::Render({.file = "a.mp3", .seconds = 2}), ClipSynth::Render({.file = "b.mp3", .seconds = 2}));
  // In a clip of 1.5 s one arpeggio step is 0.25 s, or 11025 samples, which is this quarter. The
  // first window is half a step long, so only the first note sounds in it; the second window
  // begins where the fourth note does.
  const std::size_t quarter = ClipSynth::kSampleRate / 4;
  const std::vector<float> rise = ClipSynth::Render({.file = "r.mp3", .kind = "rise", .seconds = 1.5f});
  const std::vector<float> fall = ClipSynth::Render({.file = "f.mp3", .kind = "fall", .seconds = 1.5f});
  EXPECT_LT(Crossings(rise, 0, quarter / 2), Crossings(rise, 3 * quarter, quarter));
  EXPECT_GT(Crossings(fall, 0, quarter / 2), Crossings(fall, 3 * quarter, quarter));
}

class ClipSynthStageTest : public ::testing::Test {
 protected:
  // Writes the whole source folder anew, so it can be called again within a test. Each stream is a
  // temporary that closes at the end of its statement, which puts the text on disk before Stage
  // reads it.
  void Source(const std::string& synth, const std::string& assets = R"({"file": "kept.txt"})") {
    fs::create_directories(source);
    std::ofstream(source / "kept.txt") << "kept";
    std::ofstream(source / "bundle.json") << R"({"bundle": "b", "prefix": "p/", "assets": [)" << assets << "]}";
    std::ofstream(source / "synth.json") << synth;
  }

  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
  // Both paths are built from the temporary folder, so that member has to be declared before them.
  fs::path source = folder.path() / "src" / "default";
  fs::path staging = folder.path() / "staging";
  std::string error;
};

TEST_F(ClipSynthStageTest, MadeClipsJoinTheBundleBesideItsOwnFiles) {
  // The clips must join an asset list that already has an entry as well as an empty one, where no
  // comma may precede the first addition. The second round stages over the copy left by the first.
  for (const char* assets : {R"({"file": "kept.txt"})", ""}) {
    SCOPED_TRACE(assets);
    Source(R"({"clips": [{"file": "sound/bgm/song.mp3", "seconds": 1}, {"file": "sound/fx/win.wav", "kind": "rise", "seconds": 0.5}]})",
           assets);
    const std::optional<fs::path> staged = ClipSynth::Stage(source, staging, error);
    ASSERT_TRUE(staged) << error;
    auto file = Engine::BundleBuilder::BuildFromFolder(*staged);
    ASSERT_TRUE(file.ok()) << file.status().ToString();
    auto bundle = Engine::AssetBundle::LoadFromMemory(*file);
    ASSERT_TRUE(bundle.ok());
    auto song = (*bundle)->LoadAsset<Engine::AudioClip>("p/sound/bgm/song.mp3");
    auto win = (*bundle)->LoadAsset<Engine::AudioClip>("p/sound/fx/win.wav");
    ASSERT_TRUE(song && win);
    // MP3 stores whole frames and may pad the ends, so the length is only close to one second. The
    // WAV clip is the one whose peak is compared tightly.
    EXPECT_NEAR(song->length(), 1, 0.1);
    std::vector<float> pcm(std::size_t(win->samples()));
    ASSERT_TRUE(win->GetData(pcm, 0));
    EXPECT_NEAR(Peak(pcm), 0.7f, 0.01);
    EXPECT_FALSE(fs::exists(source / "sound")) << "the source folder stays as it is";
  }
}

TEST_F(ClipSynthStageTest, AFolderWithoutAListIsBuiltAsItStandsAndABadListIsRefused) {
  fs::create_directories(source);
  // With no "synth.json" in it, the source path itself comes back and nothing is staged.
  EXPECT_EQ(ClipSynth::Stage(source, staging, error), source);
  const struct {
    const char* synth;
    const char* says;
  } cases[] = {
      {R"({"clips": [{"file": "../out.mp3"}]})", "not a clip this tool makes"},
      {R"({"clips": [{"file": "/tmp/out.mp3"}]})", "not a clip this tool makes"},
      {R"({"clips": [{"file": "a.mp3", "kind": "noise"}]})", "not a clip this tool makes"},
      {R"({"clips": [{"file": 3}]})", "synth.json"},
  };
  // The first three lists parse and are turned down clip by clip; the last has a number for a file
  // name and already fails in the parser, where the message carries the path of the list.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.synth);
    Source(c.synth);
    EXPECT_FALSE(ClipSynth::Stage(source, staging, error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

}  // namespace
