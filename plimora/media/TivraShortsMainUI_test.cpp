/*
 * Runs the shorts preview in a live engine and checks what a user would get from it: the scene
 * build, emotions and frames, a recorded video, a cancelled recording and a saved picture. The
 * tests start a scene, step frames until a condition holds or a time limit runs out, press the
 * panel's buttons through the UI driver, and then read the components, the album folder and the
 * log. Saved files are decoded again and compared with the preview drawn without its avatar, so a
 * file that merely exists is not enough to pass.
 */
#include "plimora/media/TivraShortsMainUI.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/ui/UIDriver.h"
#include "engine/video/MediaDecoder.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/media/TivraShortsPanelTesting.h"
#include "plimora/ui/SkinSprite.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;
namespace VT = Engine::VideoTesting;

// Adds the pixel, file and log helpers to the panel fixture. Those that step frames or compare
// pictures expect the panel to be open, and MidPass needs a video scene that is already playing.
class TivraShortsMainUITest : public Testing::TivraShortsPanelTest {
 protected:
  // The clip lasts 24 / 30 = 0.8 s, so a time between 0.3 and 0.5 is well inside a pass, with
  // about 0.3 s or more still to run. A fatal failure here only leaves this method, so callers
  // wrap it in ASSERT_NO_FATAL_FAILURE.
  void MidPass() {
    ASSERT_TRUE(engine.FramesUntilInRealTime(
        [&] {
          const double t = main->videoPlayer->time();
          return t > 0.3 && t < 0.5;
        },
        20s));
  }
  // Looks only at the top level of the data folder, for names that begin with the prefix: rfind
  // with position 0 can match nowhere but at the start.
  static std::vector<std::filesystem::path> Recordings() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(Engine::Application::persistentDataPath()))
      if (entry.path().filename().string().rfind("recording_", 0) == 0) files.push_back(entry.path());
    return files;
  }
  // Counts through the log: a report shows up as a "report dropped" line with the mission code,
  // and each matching entry adds 1.
  int Reports() const {
    int count = 0;
    for (const Engine::LogEntry& entry : log.Entries())
      count += entry.message.find(std::string("report dropped: ") + TivraShortsUI::kMissionCode) != std::string::npos;
    return count;
  }
  static bool Shown(const Engine::Ref<UI::NotificationPanel>& toast) { return toast && toast->gameObject()->activeSelf(); }
  // Pixels that differ between two pictures of the preview, in the middle of its right half: clear
  // of the performer's inset, whose video moves on, and of the recording marks at the top.
  static int Differences(const std::uint8_t* a, const std::uint8_t* b, int width, int height) {
    // At 181 x 321 this covers rows 64 to 255 and columns 94 to 180. Both buffers must be RGBA of
    // the given size with no padding between rows.
    int count = 0;
    for (int y = height / 5; y < height * 4 / 5; ++y)
      for (int x = width / 2 + 4; x < width; ++x) {
        const std::size_t i = (std::size_t(y) * width + x) * 4;
        // The three colour differences are added up and alpha is left out: 15 + 15 + 10 = 40 does
        // not count as a different pixel, 41 does.
        count += std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 40;
      }
    return count;
  }
  // The preview as drawn now with the avatar hidden, then shown again.
  std::shared_ptr<Engine::Texture2D> WithoutAvatar() {
    Data().GetAvatar()->SetActive(false);
    // The picture is taken from drawn frames, so the change needs frames to show. The second pair
    // of frames leaves the preview with the avatar back in it for the caller.
    engine.Frames(2);
    std::shared_ptr<Engine::Texture2D> without = main->GetTexture();
    Data().GetAvatar()->SetActive(true);
    engine.Frames(2);
    return without;
  }
  // Gives the index of the clip's picture with this colour, or -1. Alpha is set to 255, so only
  // red, green and blue decide.
  static int PictureAt(const std::uint8_t* rgba) { return PictureOf(Engine::Color32(rgba[0], rgba[1], rgba[2], 255)); }

  Engine::LogCapture log;
};

// Calls StartScene itself instead of Start, because Start returns only after the motion has ended
// and the states in between are checked here.
TEST_F(TivraShortsMainUITest, ASceneTakesTheLastControllerForItsMotionThenPlaysThePerformerWithLipSync) {
  auto chosen = Data().GetTemplate(0);
  ASSERT_TRUE(chosen);
  Engine::Animator* animator = Data().GetAvatarAnimator();
  ASSERT_NE(animator, nullptr);
  // The wait below ends at the first controller that differs from this one. RunChangeScene puts
  // the default controller in before the bundle's, so the test counts on the avatar beginning with
  // the default.
  const auto own = animator->runtimeAnimatorController();
  main->StartScene(*chosen);
  EXPECT_FALSE(panel->saveImageButton->interactable()) << "disabled while the scene loads";
  ASSERT_TRUE(engine.FramesUntilInRealTime(
      [&] { return animator->runtimeAnimatorController() && animator->runtimeAnimatorController() != own; }, 20s));
  const auto clips = animator->runtimeAnimatorController()->animationClips();
  ASSERT_FALSE(clips.empty());
  // The bundle's a.controller names a clip of 5 s and its b.controller one of 0.2 s, so the length
  // alone tells which was taken.
  EXPECT_NEAR(clips.front()->length(), kMotionSeconds, 1e-3) << "the later controller in the bundle's list";
  EXPECT_FALSE(main->videoPlayer->enabled()) << "the motion runs first";

  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return main->isPlay && main->videoPlayer->isPlaying(); }, 20s));
  EXPECT_TRUE(panel->editButton->interactable());
  EXPECT_TRUE(panel->saveImageButton->interactable());
  EXPECT_TRUE(panel->saveVideoButton->interactable()) << "a video scene";
  EXPECT_FALSE(animator->enabled()) << "the mouth follows the lip file with the animator stopped";
  Avatar* avatar = Data().GetAvatar()->GetComponent<Avatar>();
  EXPECT_TRUE(avatar->GetLipObject()->activeSelf());
  EXPECT_FALSE(avatar->GetDefaultMouse()->activeSelf());
  ASSERT_TRUE(main->lipData);
  EXPECT_EQ(main->lipData->audioLipData.frames.size(), 24u);
  EXPECT_NEAR(Data().GetAvatar()->transform()->localPosition().x, kLipX, 1e-4) << "placed by the lip file";
  // For a video, SetOriginImage itself leaves the layer switched off, so its return is waited for
  // and not expected at once.
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return main->originImage->enabled(); }, 20s));
  EXPECT_EQ(main->originImage->texture(), main->videoPlayer->texture());

  // A picture scene shows its picture, plays no video and leaves save-video off.
  ASSERT_NO_FATAL_FAILURE(Start(1));
  // Start returns when the edit button is on, and by then the picture may still be downloading.
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return main->originImage->enabled(); }, 20s));
  EXPECT_FALSE(main->videoPlayer->enabled());
  EXPECT_FALSE(panel->saveVideoButton->interactable());
}

TEST_F(TivraShortsMainUITest, AnEmotionOverridesTheFirstClipAndNoneReturnsToTheLipMouthWhileTheVideoPlays) {
  ASSERT_NO_FATAL_FAILURE(Start(0));
  Engine::Animator* animator = Data().GetAvatarAnimator();
  Avatar* avatar = Data().GetAvatar()->GetComponent<Avatar>();
  const auto emotions = TivraShortsEmotion::Load();
  ASSERT_FALSE(emotions->emotionList.empty());
  const TivraShortEmotionInfo happy = emotions->emotionList[0].emotions.at(0);
  // Found because the fixture adds this emotion's clip to the default bundle.
  ASSERT_NE(happy.LoadClip(), nullptr);

  main->ChangeAvatar(happy);
  auto* chosen = dynamic_cast<Engine::AnimatorOverrideController*>(animator->runtimeAnimatorController().get());
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->runtimeAnimatorController(), main->runtimeAnimationController);
  const auto base = chosen->runtimeAnimatorController()->animationClips();
  ASSERT_FALSE(base.empty());
  EXPECT_EQ(chosen->GetClip(base.front()->name()), happy.LoadClip()) << "the emotion in place of the first clip";
  EXPECT_TRUE(animator->enabled());
  EXPECT_TRUE(avatar->GetDefaultMouse()->activeSelf());
  EXPECT_FALSE(avatar->GetLipObject()->activeSelf());

  // ChangeAvatar builds a new override object whenever it gets past its first check, so the same
  // pointer afterwards proves the early return. Holding the old one here also keeps its address
  // from being used again.
  const auto before = animator->runtimeAnimatorController();
  main->ChangeAvatar(happy);
  EXPECT_EQ(animator->runtimeAnimatorController(), before) << "the same emotion again does nothing";

  main->ChangeAvatar(std::nullopt);
  EXPECT_EQ(animator->runtimeAnimatorController(), main->defaultAnimationController);
  EXPECT_FALSE(animator->enabled()) << "the video plays: back to lip sync";
  EXPECT_TRUE(avatar->GetLipObject()->activeSelf());
  EXPECT_FALSE(avatar->GetDefaultMouse()->activeSelf());

  const auto frames = TivraShortsFrame::Load();
  ASSERT_NE(frames->DefaultFrame(), nullptr);
  const UI::SkinSprite* shown = main->backgroundImage->GetComponent<UI::SkinSprite>();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->path(), frames->DefaultFrame()->originImage) << "the default frame from the start";
  const TivraShortFrameInfo& other = frames->Frames.back();
  main->ChangeFrame(other);
  EXPECT_EQ(shown->path(), other.originImage);
}

// Presses save-video in the middle of a pass, waits for the file in the album, then decodes it to
// check its length, its first and last pictures, the avatar and the sound.
TEST_F(TivraShortsMainUITest, APressMidPassRecordsTheNextWholePassWithTheAvatarAndTheSoundAtEvenSize) {
  ASSERT_NO_FATAL_FAILURE(Start(0));
  // Taken before the press, since hiding the avatar later would leave it out of the recorded
  // frames.
  const std::shared_ptr<Engine::Texture2D> without = WithoutAvatar();
  const std::vector<std::uint8_t> empty(without->GetRawTextureData().begin(), without->GetRawTextureData().end());
  ASSERT_NO_FATAL_FAILURE(MidPass());
  ASSERT_TRUE(Engine::UIDriver::Click(panel->saveVideoButton->gameObject()));
  EXPECT_TRUE(panel->recodingObject->activeSelf());
  EXPECT_FALSE(panel->saveImageButton->interactable());
  EXPECT_FALSE(main->GetRecordingState()) << "armed until the pass ends";
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return main->GetRecordingState(); }, 20s));
  // The file can be in the album before the component has finished with the recording, so both
  // conditions are needed before the buttons and popups are read.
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
  EXPECT_TRUE(panel->saveVideoButton->interactable());
  EXPECT_EQ(Reports(), 1);

  Engine::MediaDecoder decoder;
  ASSERT_TRUE(decoder.Open(saved[0].string(), true, true, nullptr).ok());
  // The preview is 181 x 321; each side is taken down to the even number below it.
  ASSERT_EQ(decoder.info().width, 180);
  ASSERT_EQ(decoder.info().height, 320);
  std::set<int> performer;
  int avatarPixels = 0;
  double first = -1, last = 0;
  std::vector<float> sound;
  // The work is done in the two callbacks, and the loop has no body: it goes on until Pump returns
  // false.
  while (decoder.Pump(
      [&](Engine::DecodedPicture&& picture) {
        if (first < 0) first = picture.time;
        last = picture.time;
        // Row 80, column 45 lies in the performer's inset, at byte (80 * 180 + 45) * 4 = 57780.
        // The set collects the clip pictures seen there.
        performer.insert(PictureAt(picture.rgba.data() + (std::size_t(80) * 180 + 45) * 4));
        // The empty preview is a pixel wider: compare row by row at the recording's width.
        std::vector<std::uint8_t> cropped;
        // Row 1 starts at byte 724 and gives 720 bytes, which drops its last pixel; the 321st row
        // is not used.
        for (int y = 0; y < 320; ++y)
          cropped.insert(cropped.end(), empty.begin() + std::ptrdiff_t(y) * 181 * 4, empty.begin() + std::ptrdiff_t(y) * 181 * 4 + 180 * 4);
        avatarPixels = std::max(avatarPixels, Differences(picture.rgba.data(), cropped.data(), 180, 320));
      },
      [&](Engine::DecodedAudio&& audio) { sound.insert(sound.end(), audio.samples.begin(), audio.samples.end()); })) {
  }
  // The times of the first and last pictures are 23 / 30 s apart, so one picture's length is added
  // to reach 0.8 s. A press in the middle of a pass waits about 0.3 s or more, so including that
  // wait would exceed the 0.25 s tolerance.
  const double pass = kClip.frames / kClip.fps;
  EXPECT_NEAR(last - first + 1 / kClip.fps, pass, 0.25) << "one pass, not the wait before it";
  EXPECT_LT(first, 0.1) << "the file starts with the pass";
  EXPECT_TRUE(performer.count(0) || performer.count(1) || performer.count(2)) << "the pass's start";
  EXPECT_TRUE(performer.count(kClip.frames - 1) || performer.count(kClip.frames - 2) || performer.count(kClip.frames - 3))
      << "the pass's end";
  EXPECT_GT(avatarPixels, 1000) << "the avatar is in the recorded frames";
  EXPECT_GT(VT::SoundingRms(sound), 0.1) << "the performer's sound";
}

TEST_F(TivraShortsMainUITest, BackCancelsARecordingOrDropsAnArmedOneAndSavesNothing) {
  struct Case {
    const char* name;
    bool waitForRecording;
  };
  // Both cases share one fixture. Back closes the panel at the end of the first, which is why each
  // round opens it again and waits for the avatar.
  for (const Case c : {Case{"armed", false}, Case{"recording", true}}) {
    SCOPED_TRACE(c.name);
    booth->ShowTivraShortsUI();
    ASSERT_TRUE(TickUntil([&] { return panel->gameObject()->activeInHierarchy() && Data().GetAvatar(); }));
    ASSERT_NO_FATAL_FAILURE(Start(0));
    ASSERT_NO_FATAL_FAILURE(MidPass());
    ASSERT_TRUE(Engine::UIDriver::Click(panel->saveVideoButton->gameObject()));
    if (c.waitForRecording) {
      ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return main->GetRecordingState(); }, 20s));
      // Lets some frames go into the file, so that the cancel meets a recording under way.
      engine.Frames(5);
    }
    ASSERT_TRUE(Engine::UIDriver::Click(panel->backButton->gameObject()));
    EXPECT_FALSE(main->IsRecordingArmed());
    EXPECT_FALSE(panel->recodingObject->activeSelf());
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "back in view mode closes the panel";
    ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return Recordings().empty(); }, 20s)) << "the partial file is deleted";
    // Runs on for a while before the last checks, so that a recording or a save that outlived the
    // cancel would show up.
    engine.Frames(60);
    EXPECT_FALSE(main->GetRecordingState());
    EXPECT_TRUE(Album().empty());
    EXPECT_EQ(Reports(), 0);
  }
  EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Recording Cancel"));
}

TEST_F(TivraShortsMainUITest, APictureOfThePreviewShowsTheAvatarAndGoesToTheAlbumUnderItsTimedName) {
  ASSERT_NO_FATAL_FAILURE(Start(0));
  // The preview without the avatar differs where it stands.
  engine.Frames(2);
  const std::shared_ptr<Engine::Texture2D> with = main->GetTexture();
  const std::shared_ptr<Engine::Texture2D> without = WithoutAvatar();
  ASSERT_EQ(with->width(), without->width());
  EXPECT_GT(Differences(with->GetRawTextureData().data(), without->GetRawTextureData().data(), with->width(),
                        with->height()),
            100)
      << "the avatar is drawn";
  // Month, day, hour, minute and second all have one digit here, so the file name below also shows
  // that each is padded to two.
  Engine::WallClock::TEST_SetLocal({2026, 3, 7, 9, 5, 2}, std::chrono::hours(9));
  ASSERT_TRUE(Engine::UIDriver::Click(panel->saveImageButton->gameObject()));
  ASSERT_TRUE(TickUntil([&] { return !Album().empty(); }));
  const std::vector<std::filesystem::path> saved = Album();
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].filename(), "TivraShorts_20260307090502.png");
  auto picture = Engine::Gallery::LoadImageAtPath(saved[0], -1, false, false);
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->width(), 181) << "the preview's own pixels";
  ASSERT_EQ(picture->height(), 321);
  const std::vector<std::uint8_t> rgba(picture->GetRawTextureData().begin(), picture->GetRawTextureData().end());
  // Accepts whichever picture of the clip was showing, because the video keeps moving between the
  // captures and the press.
  EXPECT_GE(PictureAt(rgba.data() + (std::size_t(80) * 181 + 45) * 4), 0) << "the performer's picture is in it";
  EXPECT_GE(Colours(rgba.data(), 181, 170, 321).size(), 3u) << "not one flat colour";
  // The saved file must be close to the capture with the avatar and far from the one without it;
  // under 50 and over 100 leave a gap between the two outcomes.
  EXPECT_LT(Differences(rgba.data(), with->GetRawTextureData().data(), 181, 321), 50) << "the preview as drawn";
  EXPECT_GT(Differences(rgba.data(), without->GetRawTextureData().data(), 181, 321), 100) << "with the avatar in it";
  EXPECT_TRUE(Shown(main->successPopup[0]));
  EXPECT_EQ(Reports(), 1);
}

}  // namespace
}  // namespace Plimora
