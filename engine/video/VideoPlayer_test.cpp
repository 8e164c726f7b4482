/*
 * Runs VideoPlayer end to end on small videos made on the spot, each picture a flat colour that
 * tells its index. A test typically records a clip, attaches listeners, calls Prepare or Play, and
 * then ticks engine frames until a condition holds or the real-time budget runs out, because the
 * worker decodes on the wall clock. Listeners go on before the call that starts the work, so no
 * event is missed. Tests that count or compare pictures turn skipOnDrop off; otherwise a slow
 * machine could drop some and change the result.
 */
#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioCapture.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/video/VideoTesting.h"

namespace Engine {
namespace {

using namespace VideoTesting;

// Gives each test its own engine and its own folder for the videos it makes.
class VideoPlayerTest : public ::testing::Test {
 protected:
  // playOnAwake is on by default; it is turned off here so that the test's own Prepare or Play
  // starts the player.
  VideoPlayer* MakePlayer(const std::string& url) {
    auto* player = GameObject::Create("Screen")->AddComponent<VideoPlayer>();
    player->SetPlayOnAwake(false);
    player->SetUrl(url);
    return player;
  }
  // Plays to the end, checking every picture shown against the one recorded at its index.
  void PlayAndCheckPictures(VideoPlayer* player, const Clip& clip) {
    // Prepare has already shown the first picture, before the listener below exists, so the list
    // starts with the current index. The player must therefore be prepared, or the list would
    // start with -1.
    std::vector<std::int64_t> shown{player->frame()};
    player->frameReady.Add([&](VideoPlayer* p) {
      shown.push_back(p->frame());
      const Color32 c = p->texture()->GetPixels32()[0];
      // One pixel is enough because the picture is flat. Near allows 14 per channel for lossy
      // coding, while neighbours lie far apart: picture 0 is (30, 220, 40) and picture 1 is (97,
      // 179, 200).
      EXPECT_TRUE(Near(c, ColourOf(int(p->frame())))) << "picture " << p->frame();
      // The clock may be up to one and a half pictures away from the nominal time: at 30 fps,
      // picture 6 must show between 0.15 and 0.25 s.
      EXPECT_NEAR(p->time(), double(p->frame()) / clip.fps, 1.5 / clip.fps) << "picture " << p->frame();
    });
    int ends = 0;
    player->loopPointReached.Add([&](VideoPlayer*) { ++ends; });
    player->Play();
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return ends > 0; }, kRealTimeBudget));
    std::vector<std::int64_t> all(clip.frames);
    for (int i = 0; i < clip.frames; ++i) all[i] = i;
    EXPECT_EQ(shown, all) << "without skipping every picture is shown once, in order";
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(player->isPaused()) << "a pass that ran out reports paused";
  }

  // The step equals the picture interval of the 30 fps clips used below.
  TestEngine engine{1.0 / 30};
  TempFolder folder;
};

// Takes the same 20 pictures through three codecs and two ways of writing, so a fault tied to one
// codec shows up under its case name.
TEST_F(VideoPlayerTest, PlaysRecordedAndEncodedFilesPictureByPicture) {
  const Clip clip{20, 30, 64, 48, true};
  struct Case {
    const char* name;
    std::string path;
  } cases[] = {
      {"recorded, H.264", Record(engine, folder.path() / "h264.mp4", clip)},
      {"recorded, HEVC", Record(engine, folder.path() / "hevc.mp4", clip, VideoCodec::HEVC)},
      {"encoded here, MPEG-4", Encode(folder.path() / "mpeg4.mp4", clip)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Record and Encode return an empty path on failure, which stops the test here instead of
    // surfacing later as a player error.
    ASSERT_FALSE(c.path.empty());
    VideoPlayer* player = MakePlayer(c.path);
    player->SetSkipOnDrop(false);
    int prepared = 0;
    player->prepareCompleted.Add([&](VideoPlayer*) { ++prepared; });
    player->Prepare();
    // Preparing ends on a later frame, so the media's size, rate and length are read only after
    // this wait.
    ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return player->isPrepared(); }, kRealTimeBudget));
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(player->width(), 64);
    EXPECT_EQ(player->height(), 48);
    EXPECT_EQ(player->frameCount(), 20u);
    EXPECT_NEAR(player->frameRate(), 30, 0.01);
    EXPECT_NEAR(player->length(), 20.0 / 30, 0.05);
    EXPECT_EQ(player->frame(), 0) << "a prepared player shows its first picture";
    EXPECT_FALSE(player->isPlaying());
    PlayAndCheckPictures(player, clip);
    ResetForTests();
  }
}

// The scaler writes rows in vector blocks; a width off its block (120 px) must neither run past the
// picture nor smear into a neighbouring row.
TEST_F(VideoPlayerTest, APictureWhoseWidthIsOffTheScalersBlockDecodesWhole) {
  const Clip clip{4, 30, 120, 200, false};
  const std::string path = Record(engine, folder.path() / "odd.mp4", clip);
  ASSERT_FALSE(path.empty());
  VideoPlayer* player = MakePlayer(path);
  player->SetSkipOnDrop(false);
  int wrong = 0;
  player->frameReady.Add([&](VideoPlayer* p) {
    const Color32 expected = ColourOf(int(p->frame()));
    // Compares the whole picture, not just the first pixel, since damage from a bad row width can
    // sit anywhere, such as at a row's end.
    for (const Color32& c : p->texture()->GetPixels32()) wrong += !Near(c, expected);
  });
  int ends = 0;
  player->loopPointReached.Add([&](VideoPlayer*) { ++ends; });
  player->Play();
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return ends > 0; }, kRealTimeBudget));
  EXPECT_EQ(player->width(), 120);
  EXPECT_EQ(wrong, 0);
}

// Ten pictures at 30 fps make a pass of a third of a second. The picture due at that moment
// belongs to the next pass, and Show wraps its index to 0, which is why the listener sees 0 and
// not 9.
TEST_F(VideoPlayerTest, LoopsRaiseTheLoopEventEachPassAndTimeStartsOver) {
  const Clip clip{10, 30, 32, 32, false};
  VideoPlayer* player = MakePlayer(Record(engine, folder.path() / "loop.mp4", clip));
  player->SetLooping(true);
  player->SetSkipOnDrop(false);
  std::vector<std::int64_t> framesAtLoop;
  player->loopPointReached.Add([&](VideoPlayer* p) { framesAtLoop.push_back(p->frame()); });
  player->Play();
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return framesAtLoop.size() == 2; }, kRealTimeBudget));
  EXPECT_EQ(framesAtLoop, (std::vector<std::int64_t>{0, 0})) << "each pass ends as the next one's first picture shows";
  EXPECT_TRUE(player->isPlaying());
  // time() counts from the start of the current pass; a clock that ran on across the passes would
  // read about 0.67 here.
  EXPECT_LT(player->time(), 2.0 / 30);
  EXPECT_TRUE(Near(player->texture()->GetPixels32()[0], ColourOf(0)));
}

TEST_F(VideoPlayerTest, PauseHoldsTheClockAndStopCloses) {
  const Clip clip{30, 30, 32, 32, false};
  VideoPlayer* player = MakePlayer(Record(engine, folder.path() / "pause.mp4", clip));
  player->SetSkipOnDrop(false);
  player->Play();
  // Stopping at picture 5 of 30 leaves plenty to show after the pause, so the later wait for a
  // higher index can succeed.
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return player->frame() >= 5; }, kRealTimeBudget));
  player->Pause();
  const double at = player->time();
  const std::int64_t frame = player->frame();
  engine.Frames(10);
  // Exact equality is intended: a paused clock must not move at all over the ten frames.
  EXPECT_EQ(player->time(), at);
  EXPECT_EQ(player->frame(), frame);
  EXPECT_TRUE(player->isPaused());
  // Play after Pause carries on from the held picture, so the next one shown has a higher index.
  player->Play();
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return player->frame() > frame; }, kRealTimeBudget));
  player->Stop();
  EXPECT_FALSE(player->isPrepared());
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->time(), 0);
}

TEST_F(VideoPlayerTest, PlayOnAwakeStartsAPlayerWhenItsObjectComesAlive) {
  const std::string path = Record(engine, folder.path() / "awake.mp4", Clip{10, 30, 32, 32, false});
  for (bool onAwake : {true, false}) {
    SCOPED_TRACE(onAwake ? "plays on awake" : "waits for Play");
    auto* screen = GameObject::Create("Screen");
    // Inactive while it is set up, so the player is enabled only once it has its address and its
    // playOnAwake setting.
    screen->SetActive(false);
    auto* player = screen->AddComponent<VideoPlayer>();
    player->SetUrl(path);
    player->SetPlayOnAwake(onAwake);
    screen->SetActive(true);
    if (onAwake) {
      EXPECT_TRUE(engine.FramesUntilInRealTime([&] { return player->isPlaying(); }, kRealTimeBudget));
    } else {
      engine.Frames(3);  // nothing was asked of the decoder, so nothing can arrive late
      EXPECT_FALSE(player->isPlaying());
      EXPECT_FALSE(player->isPrepared());
    }
  }
}

// Plays one 1.5 s tone through each output mode and compares the loudness of the engine's mix with
// the value expected.
TEST_F(VideoPlayerTest, SoundGoesDirectPerTrackOrThroughASource) {
  const Clip clip{45, 30, 32, 32, true, 0.5f};
  const std::string path = Record(engine, folder.path() / "sound.mp4", clip);
  // The root mean square of a sine is its amplitude over the square root of 2, here about 0.354.
  // Half volume gives 0.177, so a tolerance of 0.03 keeps full, half and silent apart.
  const double full = 0.5 / std::sqrt(2.0);
  struct Case {
    const char* name;
    VideoAudioOutputMode mode;
    float volume;
    bool mute;
    double expected;
  } cases[] = {
      {"direct", VideoAudioOutputMode::Direct, 1, false, full},
      {"direct, half volume", VideoAudioOutputMode::Direct, 0.5f, false, full / 2},
      {"direct, muted", VideoAudioOutputMode::Direct, 1, true, 0},
      {"through a source at half volume", VideoAudioOutputMode::AudioSource, 0.5f, false, full / 2},
      {"no sound", VideoAudioOutputMode::None, 1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VideoPlayer* player = MakePlayer(path);
    player->SetAudioOutputMode(c.mode);
    auto* source = player->gameObject()->AddComponent<AudioSource>();
    // In this mode the volume goes on the source and the track's own stays at 1, so the halving
    // measured must come from the source.
    if (c.mode == VideoAudioOutputMode::AudioSource) {
      source->SetVolume(c.volume);
      player->SetTargetAudioSource(0, source);
    } else {
      player->SetDirectAudioVolume(0, c.volume);
      player->SetDirectAudioMute(0, c.mute);
    }
    AudioCapture mix;
    int ends = 0;
    player->loopPointReached.Add([&](VideoPlayer*) { ++ends; });
    player->Play();
    ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return ends > 0; }, kRealTimeBudget));
    engine.Frames(3);
    // SoundingRms leaves out silent blocks, so gaps from slow decoding do not lower the result; a
    // mix without sound gives 0.
    EXPECT_NEAR(SoundingRms(mix.Take()), c.expected, 0.03);
    ResetForTests();
  }
}

// Two players show the same file, one by path into a render texture and one as a clip into a
// material. Preparing is enough, because the first picture already goes to the outputs.
TEST_F(VideoPlayerTest, PictureReachesARenderTextureAMaterialAndTheClipSource) {
  const Clip clip{6, 30, 32, 16, false};
  // The clip below is created by its bare file name, which is looked up in this folder, so the
  // path must be set first.
  Application::SetStreamingAssetsPath(folder.path());
  Record(engine, folder.path() / "clip.mp4", clip);
  // Larger than the 32 by 16 picture and of another shape, so the picture is stretched by 2 across
  // and 4 down; target pixel (63, 63) reads source pixel (31, 15).
  auto target = std::make_shared<RenderTexture>(64, 64, 0);
  auto material = std::make_shared<Material>(Shader::Find("Standard"));
  auto* screen = GameObject::Create("Screen");
  auto* renderer = screen->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(material);

  auto* toTexture = MakePlayer(folder.path().string() + "/clip.mp4");
  toTexture->SetRenderMode(VideoRenderMode::RenderTexture);
  toTexture->SetTargetTexture(target);
  auto* toMaterial = screen->AddComponent<VideoPlayer>();
  toMaterial->SetClip(VideoClip::Create("clip.mp4"));
  ASSERT_NE(toMaterial->clip(), nullptr);
  EXPECT_EQ(toMaterial->clip()->frameCount(), 6u);
  toMaterial->SetRenderMode(VideoRenderMode::MaterialOverride);
  toMaterial->SetTargetMaterialRenderer(renderer);
  toMaterial->SetTargetMaterialProperty("_EmissionMap");
  toTexture->Prepare();
  toMaterial->Prepare();
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return toTexture->isPrepared() && toMaterial->isPrepared(); }, kRealTimeBudget));
  EXPECT_TRUE(Near(target->pixels().Get(0, 0), ColourOf(0)));
  EXPECT_TRUE(Near(target->pixels().Get(63, 63), ColourOf(0))) << "the picture covers the whole target";
  // The material holds the player's own texture object, not a copy.
  EXPECT_EQ(material->GetTexture("_EmissionMap"), toMaterial->texture());
  // The default property is "_MainTex"; it stays empty because another one was named.
  EXPECT_EQ(material->mainTexture(), nullptr);
}

// Play returns before the file is opened, so the failure arrives as an event on a later frame and
// leaves the player neither prepared nor playing.
TEST_F(VideoPlayerTest, MissingFileRaisesTheErrorEvent) {
  VideoPlayer* player = MakePlayer((folder.path() / "none.mp4").string());
  std::string error;
  player->errorReceived.Add([&](VideoPlayer*, const std::string& message) { error = message; });
  player->Play();
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return !error.empty(); }, kRealTimeBudget));
  EXPECT_FALSE(player->isPrepared());
  EXPECT_FALSE(player->isPlaying());
}

}  // namespace
}  // namespace Engine
