/*
 * Runs MediaPlayer against a clip recorded for each test, served by a local backend or read from a
 * folder. The fixture notes the events raised, and each test advances engine frames until the
 * event or count it waits for appears or the real-time budget runs out. Together the tests cover
 * streaming onto materials, failed loads and looping.
 */
#include "engine/video/MediaPlayer.h"

#include <gtest/gtest.h>

#include "apps/devbackend/DevBackend.h"
#include "engine/audio/AudioCapture.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/video/ApplyToMaterial.h"
#include "engine/video/ApplyToMesh.h"
#include "engine/video/VideoTesting.h"

namespace Engine {
namespace {

using namespace VideoTesting;

// Members are destroyed in reverse order, so the backend goes before the folder it serves files
// from, and the engine goes last.
class MediaPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend.ServeFiles("files/", folder.path());
    ASSERT_TRUE(backend.Start());
    ASSERT_FALSE(Record(engine, folder.path() / "live.mp4", Clip{15, 30, 32, 32, true}).empty());
    player = GameObject::Create("Stream")->AddComponent<MediaPlayer>();
    player->events.Add([this](MediaPlayer*, MediaPlayerEvent e, MediaErrorCode code) {
      seen.push_back(e);
      if (e == MediaPlayerEvent::Error) error = code;
    });
  }
  bool Saw(MediaPlayerEvent e) const { return std::find(seen.begin(), seen.end(), e) != seen.end(); }

  TestEngine engine{1.0 / 30};
  TempFolder folder;
  Plimora::Dev::DevBackend backend;
  // Owned by its GameObject, so the fixture does not delete it.
  MediaPlayer* player = nullptr;
  std::vector<MediaPlayerEvent> seen;
  MediaErrorCode error = MediaErrorCode::None;
};

TEST_F(MediaPlayerTest, StreamsFromTheBackendOntoAMeshWithItsVolume) {
  auto* screen = GameObject::Create("Screen");
  auto* renderer = screen->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterial(std::make_shared<Material>(Shader::Find("Standard")));
  auto* apply = screen->AddComponent<ApplyToMesh>();
  apply->SetPlayer(player);
  apply->SetMeshRenderer(renderer);
  auto wall = std::make_shared<Material>(Shader::Find("Standard"));
  auto* glow = screen->AddComponent<ApplyToMaterial>();
  glow->SetPlayer(player);
  glow->SetMaterial(wall);
  glow->SetTexturePropertyName("_EmissionMap");
  // Set before anything is open, so this also checks that the volume carries over to the stream
  // opened later.
  player->SetAudioVolume(0.5f);
  AudioCapture mix;
  ASSERT_TRUE(player->OpenMedia(MediaPathType::AbsolutePathOrURL, backend.BaseUrl() + "files/live.mp4", true));
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return Saw(MediaPlayerEvent::FinishedPlaying); }, kRealTimeBudget));
  EXPECT_TRUE(Saw(MediaPlayerEvent::ReadyToPlay));
  EXPECT_TRUE(Saw(MediaPlayerEvent::Started));
  EXPECT_FALSE(Saw(MediaPlayerEvent::Error));
  ASSERT_NE(player->texture(), nullptr);
  EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), player->texture());
  EXPECT_EQ(wall->GetTexture("_EmissionMap"), player->texture());
  // The picture went to the named property alone; the main texture was left as it was.
  EXPECT_EQ(wall->mainTexture(), nullptr);
  // A sine with peak 0.25 has an RMS of 0.25 / sqrt(2), about 0.177. Sound at twice that level,
  // about 0.354, would fall far outside the tolerance, so a volume that was ignored shows up here.
  EXPECT_NEAR(SoundingRms(mix.Take()), 0.25 / std::sqrt(2.0), 0.03);
  player->CloseMedia();
  EXPECT_TRUE(Saw(MediaPlayerEvent::Closing));
  EXPECT_FALSE(player->hasMedia());
}

TEST_F(MediaPlayerTest, AddressesThatFailRaiseLoadFailed) {
  struct Case {
    const char* name;
    std::string url;
  } cases[] = {
      {"missing on the backend", backend.BaseUrl() + "files/none.m3u8"},
      {"plain http to another machine", "http://tv.example/live.m3u8"},
      {"nothing listening", "http://127.0.0.1:1/live.mp4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the Error of the previous case would end the wait at once.
    seen.clear();
    error = MediaErrorCode::None;
    ASSERT_TRUE(player->OpenMedia(MediaPathType::AbsolutePathOrURL, c.url, true));
    ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return Saw(MediaPlayerEvent::Error); }, kRealTimeBudget));
    EXPECT_EQ(error, MediaErrorCode::LoadFailed);
    EXPECT_FALSE(player->isPlaying());
  }
}

TEST_F(MediaPlayerTest, OpensClipsUnderTheStreamingAssetsFolderAndLoops) {
  Application::SetStreamingAssetsPath(folder.path());
  player->SetLoop(true);
  player->SetAudioMuted(true);
  int loops = 0;
  // Counted on the VideoPlayer itself, because MediaPlayer raises no event when a looping clip
  // wraps.
  player->videoPlayer()->loopPointReached.Add([&](VideoPlayer*) { ++loops; });
  ASSERT_TRUE(player->OpenMedia(MediaPathType::RelativeToStreamingAssetsFolder, "live.mp4", true));
  EXPECT_EQ(player->mediaPath(), (folder.path() / "live.mp4").string());
  // The second wrap shows that playback goes on past the first restart.
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return loops == 2; }, kRealTimeBudget));
  EXPECT_TRUE(player->isPlaying());
  EXPECT_FALSE(Saw(MediaPlayerEvent::FinishedPlaying));
  EXPECT_TRUE(player->audioMuted());
  EXPECT_TRUE(player->videoPlayer()->GetDirectAudioMute(0));
}

}  // namespace
}  // namespace Engine
