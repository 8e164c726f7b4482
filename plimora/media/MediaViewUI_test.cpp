/*
 * Drives the media viewer through its public calls and checks what a user would see and hear:
 * which areas are active, how large the picture is, whether the music is muted and what a close
 * undoes. The fixture builds the viewer on a canvas of known size, so expected sizes can be worked
 * out by hand. The video and advertisement tests record short clips into a temporary folder and
 * run frames in real time until playback starts.
 */
#include "plimora/media/MediaViewUI.h"

#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/core/TestEngine.h"
#include "engine/platform/TestPdf.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/store/TestTempFolder.h"
#include "engine/video/LinkPlayerDriver.h"
#include "engine/video/VideoTesting.h"
#include "plimora/campus/ZurIduzPDFViewer.h"
#include "plimora/campus/ZurIduzStreamingModule.h"
#include "plimora/core/SoundManager.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;

// The viewer over a 1920 x 1000 canvas, so its image area starts 1000 units high.
class MediaViewUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::RectTransform* root = UI::UIBuild::Child("FullScreenMediaView", nullptr, {1920, 1000});
    view = MediaViewUI::Build(root);
    // Switched off after Build, so a test finds the root active only if the show call itself
    // turned it on.
    root->gameObject()->SetActive(false);
    sound = SoundManager::Instance();
  }
  Engine::Vector2 ImageSize() { return view->_imageMediaViewObj->GetComponent<Engine::RectTransform>()->sizeDelta(); }
  bool Muted() { return sound->IsGroupMuted("BGM"); }

  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
  MediaViewUI* view = nullptr;
  SoundManager* sound = nullptr;
};

TEST_F(MediaViewUITest, ImagesAreSizedFromTheFirstImagesHeightAndHeldAt1920Units) {
  struct Case {
    int width, height;
    Engine::Vector2 size;
  };
  // At its full height of 1000 the first image would be 4000 wide, so it is held at 1920 and its
  // height becomes 1920 * 1000 / 4000 = 480. The size counts from the 1000-unit area, which gives
  // 480 - 1000 = -520. The other two fit and keep a difference of 0.
  const Case cases[] = {{4000, 1000, {1920, -520}}, {1000, 1000, {1000, 0}}, {500, 1000, {500, 0}}};
  // The order matters: the widest image comes first and shrinks to 480 units, and the later ones
  // must still be sized from 1000, not from 480.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    view->ShowMediaView(std::make_shared<Engine::Texture2D>(c.width, c.height));
    EXPECT_EQ(ImageSize(), c.size) << "the reference stays the first image's";
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_TRUE(view->_imageMediaViewObj->activeSelf());
    EXPECT_FALSE(view->_videoPlayerObj->activeSelf());
    EXPECT_FALSE(Muted()) << "an image leaves the music on";
  }
  view->OnClickClose();
  EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(MediaViewUITest, AVideoMutesTheAppUntilTheViewerCloses) {
  const std::string clip = Engine::VideoTesting::Record(engine, folder.path() / "clip.mp4", {.frames = 20});
  ASSERT_FALSE(clip.empty());
  int closed = 0;
  view->onCloseMediaViewUI.Add([&] { ++closed; });
  view->ShowMediaView(std::filesystem::path(clip));
  // No frame has run since the show, so the muting and the loading picture have to come from the
  // call itself, not from a later update.
  EXPECT_TRUE(Muted());
  EXPECT_TRUE(view->IsVideoLoading());
  EXPECT_TRUE(view->_videoLoadingObj->activeSelf());
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return view->_videoPlayer->isPlaying(); }, 20s));
  EXPECT_FALSE(view->IsVideoLoading());
  EXPECT_FALSE(view->_videoLoadingObj->activeSelf());

  view->OnClickClose();
  EXPECT_FALSE(Muted());
  EXPECT_FALSE(view->_videoPlayer->isPlaying());
  EXPECT_EQ(closed, 1);
}

TEST_F(MediaViewUITest, ClosingWhileALinkStartsSkipsItsCompletion) {
  bool shown = false, hidden = false, completed = false;
  // No clip is mapped for this link. The loading callback is due at once, before a frame runs.
  view->ShowYoutubeVideo("https://video.example/unknown", [&] { shown = true; }, [&] { hidden = true; },
                         [&] { completed = true; });
  EXPECT_TRUE(shown);
  EXPECT_TRUE(Muted());
  EXPECT_EQ(view->YoutubeUrl(), "https://video.example/unknown");
  engine.Frames(5);
  view->OnClickClose();
  // These frames give a wait left over from the closed link the chance to call back; neither the
  // hide callback nor the completion may run.
  engine.Frames(5);
  EXPECT_FALSE(hidden || completed);
  EXPECT_FALSE(Muted());
}

TEST_F(MediaViewUITest, AnAdvertisementCompletesAtTheEndOfItsLinkNotAtAPause) {
  const std::string url = "https://video.example/watch?v=ad";
  Engine::LinkPlayerDriver::Map(url, Engine::VideoTesting::Record(engine, folder.path() / "ad.mp4", {.frames = 30}));
  int completed = 0;
  view->ShowAdvertisementView(url, [&] { ++completed; });
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return view->_videoPlayer->isPlaying(); }, 20s));
  view->_youtubePlayer->Pause();
  engine.Frames(5);
  EXPECT_EQ(completed, 0) << "a pause on the way is no end";
  view->_youtubePlayer->Play();
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return completed > 0; }, 20s));
  EXPECT_GE(view->_videoPlayer->time(), view->_videoPlayer->length() - 1e-3);
  // Further frames would expose a completion that is called twice.
  engine.Frames(3);
  EXPECT_EQ(completed, 1);
}

// The viewer shows one page at its scroll view's width; closing the media view drops the document.
TEST_F(MediaViewUITest, ADocumentShowsOnePageAtTheViewersWidth) {
  // A portrait page, then a landscape one, so the height tells them apart: at a width of 600 the
  // first is 800 high, the second 450.
  Engine::TestTempFolder::Write(folder.path() / "doc.pdf", Engine::TestPdf::Write({{600, 800, ""}, {800, 600, ""}}));
  view->ShowPDFView(Engine::PdfDocument(folder.path() / "doc.pdf"));
  EXPECT_FALSE(view->_mediaObj->activeSelf());
  EXPECT_TRUE(view->_pdfViewer->gameObject()->activeSelf());
  const auto& pages = view->_pdfViewer->Pages();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0]->_zurIduzPDFLink->_page, 0);
  const float width = view->_pdfViewer->_scrollViewRect->rect().width;
  EXPECT_FLOAT_EQ(pages[0]->gameObject()->GetComponent<Engine::RectTransform>()->rect().height, width * 800 / 600.0f);
  view->OnClickClose();
  EXPECT_FALSE(view->_pdfViewer->Document().IsValid());
}

TEST_F(MediaViewUITest, ALiveStreamFollowsItsPictureLouderAndGetsItsVolumeBackOnClose) {
  Engine::GameObject* campus = Engine::GameObject::Create("StreamScreen");
  auto* player = campus->AddComponent<Engine::MediaPlayer>();
  player->SetAudioVolume(0.2f);
  auto* stream = campus->AddComponent<ZurIduzStreamingModule>();
  stream->streamingPlayer = Engine::Ref<Engine::MediaPlayer>(player);
  auto material = std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"));
  auto first = std::make_shared<Engine::Texture2D>(2, 2);
  auto second = std::make_shared<Engine::Texture2D>(3, 3);
  material->SetMainTexture(first);

  view->ShowStreamingView(stream, material);
  EXPECT_TRUE(view->_isStreamingView());
  EXPECT_FLOAT_EQ(player->audioVolume(), MediaViewUI::STREAMING_FULL_SCREEN_VOL);
  EXPECT_FALSE(Muted()) << "a stream leaves the music to the campus";
  // The stream writes each new picture into the material; the viewer shows the current one.
  for (const std::shared_ptr<Engine::Texture2D>& picture : {second, first}) {
    // The material starts with the first picture, so the loop begins with the second: a viewer
    // that never refreshed its texture would fail on the first pass.
    material->SetMainTexture(picture);
    engine.Frames(1);
    EXPECT_EQ(view->_streamingViwer->texture(), picture);
  }
  view->OnClickClose();
  EXPECT_FALSE(view->_isStreamingView());
  EXPECT_FALSE(view->gameObject()->activeSelf());
  // Back to the 0.2 set before the show, not to a default.
  EXPECT_FLOAT_EQ(player->audioVolume(), 0.2f);

  // A stream screen gone while shown: the close has nothing to give back.
  view->ShowStreamingView(stream, material);
  Engine::Destroy(campus);
  // This frame runs with the viewer still open, so its update has to cope with the missing stream
  // as well.
  engine.Frames(1);
  view->OnClickClose();
  EXPECT_FALSE(view->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora
