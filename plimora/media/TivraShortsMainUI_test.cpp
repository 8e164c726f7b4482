#include "plimora/media/TivraShortsMainUI.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Gallery.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDriver.h"
#include "engine/video/MediaDecoder.h"
#include "engine/video/VideoTesting.h"
#include "plimora/media/MediaTesting.h"
#include "plimora/media/StudioMiboMIRTTivraUI.h"
#include "plimora/media/TivraShortsUI.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/PanelBlueprints.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/StudioBlueprints.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;
namespace VT = Engine::VideoTesting;

// The booth's shorts panel as shipped, opened on a 270 x 480 screen, its preview made 181 x 321
// pixels, playing a 24-picture performer's clip with a tone.
class TivraShortsMainUITest : public Testing::MediaTest {
 protected:
  void SetUp() override {
    UI::PanelBlueprints::Register();
    MediaTest::SetUp();
    StudioBlueprints::Register();
    UI::Testing::LoadDefaultBundle();
    LoadSceneWithPopups();
    Engine::Screen::SetResolution(270, 480);
    engine.Frames(1);
    booth = UI::PlimoraUIManager::Instance().RequestGetUI<StudioMiboMIRTTivraUI>(true);
    ASSERT_NE(booth, nullptr);
    booth->ShowTivraShortsUI();
    panel = booth->TivraShortsUI();
    ASSERT_NE(panel, nullptr);
    main = panel->mainUI.get();
    ASSERT_NE(main, nullptr);
    engine.Frames(1);
    std::array<Engine::Vector3, 4> corners;
    Preview()->GetWorldCorners(corners);
    const float scale = (corners[2].x - corners[0].x) / Preview()->rect().width;
    Preview()->SetSizeDelta({181.5f / scale, 321.5f / scale});
    engine.Frames(1);
    clip = VT::Record(engine, folder.path() / "performer.mp4", kClip);
    ASSERT_FALSE(clip.empty());
  }
  Engine::RectTransform* Preview() const { return main->GetComponent<Engine::RectTransform>(); }
  void Play() {
    main->Initialize();
    main->ChangeVideoPlayerState(true, clip);
    ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return main->isPlay && main->videoPlayer->isPlaying(); }, 20s));
  }
  void MidPass() {
    ASSERT_TRUE(engine.FramesUntilInRealTime(
        [&] {
          const double t = main->videoPlayer->time();
          return t > 0.3 && t < 0.5;
        },
        20s));
  }
  static std::vector<std::filesystem::path> Album() {
    std::vector<std::filesystem::path> files;
    const auto album = Engine::Gallery::AlbumPath(TivraShortsMainUI::kAlbum);
    if (std::filesystem::exists(album))
      for (const auto& entry : std::filesystem::directory_iterator(album)) files.push_back(entry.path());
    return files;
  }
  static std::vector<std::filesystem::path> Recordings() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(Engine::Application::persistentDataPath()))
      if (entry.path().filename().string().rfind("recording_", 0) == 0) files.push_back(entry.path());
    return files;
  }
  int Reports() const {
    int count = 0;
    for (const Engine::LogEntry& entry : log.Entries())
      count += entry.message.find(std::string("report dropped: ") + TivraShortsUI::kMissionCode) != std::string::npos;
    return count;
  }
  static bool Shown(const Engine::Ref<UI::NotificationPanel>& toast) { return toast && toast->gameObject()->activeSelf(); }
  // The clip's picture that a decoded colour shows, or -1.
  static int PictureOf(Engine::Color32 colour) {
    for (int i = 0; i < kClip.frames; ++i)
      if (VT::Near(colour, VT::ColourOf(i), 20)) return i;
    return -1;
  }
  static int PictureOf(const std::uint8_t* rgba) { return PictureOf(Engine::Color32(rgba[0], rgba[1], rgba[2], 255)); }

  static constexpr VT::Clip kClip{.frames = 24, .fps = 30, .width = 64, .height = 48, .sound = true, .amplitude = 0.5f};
  Engine::LogCapture log;
  Engine::TestTempFolder folder;
  StudioMiboMIRTTivraUI* booth = nullptr;
  TivraShortsUI* panel = nullptr;
  TivraShortsMainUI* main = nullptr;
  std::string clip;
};

TEST_F(TivraShortsMainUITest, APressMidPassRecordsTheNextWholePassWithItsSoundAtEvenSize) {
  ASSERT_NO_FATAL_FAILURE(Play());
  ASSERT_NO_FATAL_FAILURE(MidPass());
  ASSERT_TRUE(Engine::UIDriver::Click(panel->saveVideoButton->gameObject()));
  EXPECT_TRUE(panel->recodingObject->activeSelf());
  EXPECT_FALSE(panel->saveImageButton->interactable());
  EXPECT_FALSE(main->GetRecordingState()) << "armed until the pass ends";
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return main->GetRecordingState(); }, 20s));
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return !Album().empty() && !main->IsRecordingArmed(); }, 30s));
  engine.Frames(1);

  const std::vector<std::filesystem::path> saved = Album();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].filename().string().rfind("recording_", 0), 0u);
  EXPECT_EQ(saved[0].extension(), ".mp4");
  EXPECT_TRUE(Recordings().empty()) << "the gallery took it: the source is gone";
  EXPECT_TRUE(Shown(main->successPopup[1]));
  EXPECT_FALSE(panel->recodingObject->activeSelf());
  EXPECT_FALSE(panel->editButton->interactable()) << "until another scene has loaded";
  EXPECT_TRUE(panel->saveImageButton->interactable());
  EXPECT_EQ(Reports(), 1);

  Engine::MediaDecoder decoder;
  ASSERT_TRUE(decoder.Open(saved[0].string(), true, true, nullptr).ok());
  EXPECT_EQ(decoder.info().width, 180);
  EXPECT_EQ(decoder.info().height, 320);
  std::set<int> shown;
  double first = -1, last = 0;
  std::vector<float> sound;
  while (decoder.Pump(
      [&](Engine::DecodedPicture&& picture) {
        if (first < 0) first = picture.time;
        last = picture.time;
        const std::size_t middle = (std::size_t(160) * 180 + 90) * 4;
        shown.insert(PictureOf(picture.rgba.data() + middle));
      },
      [&](Engine::DecodedAudio&& audio) { sound.insert(sound.end(), audio.samples.begin(), audio.samples.end()); })) {
  }
  const double pass = kClip.frames / kClip.fps;
  EXPECT_NEAR(last - first + 1 / kClip.fps, pass, 0.25) << "one pass, not the wait before it";
  EXPECT_LT(first, 0.1) << "the file starts with the pass";
  EXPECT_TRUE(shown.count(0) || shown.count(1) || shown.count(2)) << "the pass's start";
  EXPECT_TRUE(shown.count(kClip.frames - 1) || shown.count(kClip.frames - 2) || shown.count(kClip.frames - 3))
      << "the pass's end";
  EXPECT_GT(VT::SoundingRms(sound), 0.1) << "the performer's sound";
}

TEST_F(TivraShortsMainUITest, BackCancelsARecordingOrDropsAnArmedOneAndSavesNothing) {
  ASSERT_NO_FATAL_FAILURE(Play());
  struct Case {
    const char* name;
    bool waitForRecording;
  };
  for (const Case c : {Case{"armed", false}, Case{"recording", true}}) {
    SCOPED_TRACE(c.name);
    panel->ChangeCaptureButtonsIteratable(true);
    ASSERT_NO_FATAL_FAILURE(MidPass());
    ASSERT_TRUE(Engine::UIDriver::Click(panel->saveVideoButton->gameObject()));
    if (c.waitForRecording) {
      ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return main->GetRecordingState(); }, 20s));
      engine.Frames(5);
    }
    ASSERT_TRUE(Engine::UIDriver::Click(panel->backButton->gameObject()));
    EXPECT_FALSE(main->IsRecordingArmed());
    EXPECT_FALSE(panel->recodingObject->activeSelf());
    ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return Recordings().empty(); }, 20s)) << "the partial file is deleted";
    // Two more ends of a pass go by without anything being saved.
    int ends = 0;
    const Engine::EventHandle counting = main->videoPlayer->loopPointReached.Add([&](Engine::VideoPlayer*) { ++ends; });
    ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return ends >= 2; }, 20s));
    main->videoPlayer->loopPointReached.Remove(counting);
    EXPECT_FALSE(main->GetRecordingState());
    EXPECT_TRUE(Album().empty());
    EXPECT_EQ(Reports(), 0);
  }
  EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Recording Cancel"));
}

TEST_F(TivraShortsMainUITest, APictureOfThePreviewGoesToTheAlbumUnderItsTimedName) {
  ASSERT_NO_FATAL_FAILURE(Play());
  Engine::WallClock::TEST_SetLocal({2026, 3, 7, 9, 5, 2}, std::chrono::hours(9));
  ASSERT_TRUE(Engine::UIDriver::Click(panel->saveImageButton->gameObject()));
  ASSERT_TRUE(TickUntil([&] { return !Album().empty(); }));
  const std::vector<std::filesystem::path> saved = Album();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].filename(), "TivraShorts_20260307090502.png");
  auto picture = Engine::Gallery::LoadImageAtPath(saved[0], -1, false, false);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width(), 181) << "the preview's own pixels";
  EXPECT_EQ(picture->height(), 321);
  const Engine::Color middle = picture->GetPixel(90, 160);
  const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255)); };
  EXPECT_GE(PictureOf(Engine::Color32(byte(middle.r), byte(middle.g), byte(middle.b), 255)), 0)
      << "the performer's picture is in it";
  EXPECT_TRUE(Shown(main->successPopup[0]));
  EXPECT_EQ(Reports(), 1);
}

}  // namespace
}  // namespace Plimora
