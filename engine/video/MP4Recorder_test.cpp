/*
 * Checks the recorder from end to end on a test engine: sizes it has to refuse, then a camera and
 * a music source recorded into an MP4 and played back through VideoPlayer. The recording is
 * stamped with game time, while the waits for the file and for the player are bounded by real
 * time. What the player reports, shows and sounds like is then compared with what the scene put
 * in.
 */
#include "engine/video/MP4Recorder.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/audio/AudioCapture.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/video/AudioInput.h"
#include "engine/video/CameraInput.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoTesting.h"

namespace Engine {
namespace {

using namespace VideoTesting;

// Stamps by game time, so that a recording made at full speed still spans the frames it covers.
class GameClock : public RecordingClock {
 public:
  // Seconds become nanoseconds: 1.5 s of game time gives 1,500,000,000.
  std::int64_t timestamp() const override { return std::int64_t(Time::timeAsDouble() * 1e9); }
};

class MP4RecorderTest : public ::testing::Test {
 protected:
  // A step of 1/30 s matches the default frameRate of 30, so an engine frame lasts one picture
  // period.
  TestEngine engine{1.0 / 30};
  TempFolder folder;
};

TEST_F(MP4RecorderTest, RefusesSizesTheEncoderCannotTake) {
  // One odd side is enough for a refusal, whichever it is; 0 and -2 are even, so they test the
  // empty sizes alone.
  struct Case {
    int width, height;
  } cases[] = {{1081, 2340}, {1080, 2341}, {0, 720}, {-2, 720}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    MP4Recorder::Settings settings;
    settings.width = c.width;
    settings.height = c.height;
    settings.path = folder.path() / "refused.mp4";
    EXPECT_EQ(MP4Recorder::Create(settings), nullptr);
    EXPECT_FALSE(std::filesystem::exists(settings.path));
  }
}

TEST_F(MP4RecorderTest, RecordsACameraAndASourceIntoAFileThePlayerPlays) {
  Application::SetPersistentDataPath(folder.path());
  auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
  camera->SetClearFlags(CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Color(0.8f, 0.2f, 0.4f, 1));
  auto level = AudioClip::Create("level", 48000, 2, 48000);
  // 48000 frames of two channels are 96000 samples. A constant 0.3 has an RMS of 0.3, which both
  // sound checks rely on.
  level->SetData(std::vector<float>(96000, 0.3f), 0);
  auto* music = GameObject::Create("Music")->AddComponent<AudioSource>();
  music->SetClip(level);
  music->SetLoop(true);
  music->Play();
  AudioCapture mix;

  MP4Recorder::Settings settings;
  settings.width = 64;
  settings.height = 32;
  auto recorder = MP4Recorder::Create(settings);
  ASSERT_NE(recorder, nullptr);
  GameClock clock;
  {
    // Both inputs live in this block, so they are destroyed before FinishWriting is called.
    CameraInput frames(*recorder, clock, camera);
    AudioInput sound(*recorder, clock, music);
    engine.Frames(45);
  }
  EXPECT_NEAR(SoundingRms(mix.Take()), 0.3, 1e-4) << "recording leaves the music audible";
  auto finished = recorder->FinishWriting();
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return finished.IsCompleted(); }, kRealTimeBudget));
  const std::string path = finished.Result();
  EXPECT_TRUE(std::regex_match(std::filesystem::path(path).filename().string(),
                               std::regex(R"(recording_\d{4}_\d\d_\d\d_\d\d_\d\d_\d\d_\d{3}\.mp4)")))
      << path;
  EXPECT_EQ(std::filesystem::path(path).parent_path(), folder.path());

  // Silences the source, so that the sound captured from here on is the player's.
  music->Stop();
  auto* player = GameObject::Create("Check")->AddComponent<VideoPlayer>();
  player->SetPlayOnAwake(false);
  player->SetUrl(path);
  AudioCapture heard;
  int ends = 0;
  player->loopPointReached.Add([&](VideoPlayer*) { ++ends; });
  player->Play();
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return ends > 0; }, kRealTimeBudget));
  EXPECT_EQ(player->width(), 64);
  EXPECT_EQ(player->frameCount(), 45u);
  // 45 frames of 1/30 s make 1.5 s.
  EXPECT_NEAR(player->length(), 1.5, 0.1);
  // 0.8, 0.2 and 0.4 of 255 are 204, 51 and 102; the match is approximate because the codec is
  // lossy.
  EXPECT_TRUE(Near(player->texture()->GetPixels32()[0], Color32(204, 51, 102, 255)));
  EXPECT_NEAR(SoundingRms(heard.Take()), 0.3, 0.03);
}

}  // namespace
}  // namespace Engine
