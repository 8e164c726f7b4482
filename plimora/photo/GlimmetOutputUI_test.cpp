/*
 * Opens the output view through the studio and checks what it shows, saves and plays, with files
 * served from a test folder. Background music runs at volume 0.8 throughout and acts as the gauge
 * for muting: 0 while a video plays, 0.8 before and after. Loading runs over several ticks, so the
 * tests wait for a visible sign such as a texture, a popup or a player. Where nothing is expected
 * to happen, they let the requests settle first, as the check would otherwise pass too early.
 */
#include "plimora/photo/GlimmetOutputUI.h"

#include <gtest/gtest.h>

#include "engine/platform/Gallery.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoTesting.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/SoundManager.h"
#include "plimora/core/SoundObject.h"
#include "plimora/photo/MiboPhotoUITesting.h"

namespace Plimora {
namespace {

// The studio's output view with served files: a picture and a short video; music playing.
class GlimmetOutputUITest : public Testing::StudioTest {
 protected:
  void SetUp() override {
    StudioTest::SetUp();
    view = studio->outputUI.get();
    ServePicture("photo.png");
    Engine::VideoTesting::Clip clip;
    clip.frames = 3;
    clip.width = 16;
    clip.height = 16;
    clip.sound = false;
    ASSERT_FALSE(Engine::VideoTesting::Encode(served.path() / "clip.mp4", clip).empty());
    constexpr const char* kMusic = "Sound/BGM/BGM_MiboTown";
    auto [key, bundle] = ResourceManager::GetKey(kMusic, ".mp3");
    // Registers a generated clip under the key that the music's path resolves to, so PlayBGM finds
    // it without a real bundle.
    ResourceManager::TEST_AddBundleAsset(bundle, key, Engine::AudioClip::Create(kMusic, 10000, 1, 1000));
    music = SoundManager::Instance()->PlayBGM(kMusic, SoundGroupKeys::BGM, 0.8f, false, 0);
    ASSERT_NE(music, nullptr);
  }
  void ServePicture(const char* name) {
    Engine::Texture2D picture(4, 4);
    const std::vector<std::uint8_t> png = picture.EncodeToPNG();
    Engine::TestTempFolder::Write(served.path() / name, std::string(png.begin(), png.end()));
  }
  std::string Url(const char* name) const { return backend.BaseUrl() + "files/" + name; }
  Engine::RawImage* Media() const { return view->contentObject->GetComponent<Engine::RawImage>(); }
  // Looked up anew on each call, since the view adds and destroys the player during a test.
  Engine::VideoPlayer* Player() const { return view->contentObject->GetComponent<Engine::VideoPlayer>(); }
  float Volume() const { return music->getAudioSource()->volume(); }

  GlimmetOutputUI* view = nullptr;
  SoundObject* music = nullptr;
};

TEST_F(GlimmetOutputUITest, ATextMessageShowsItsCardWithTheEscapedSender) {
  std::string repliedTo;
  studio->ShowGlimmetOutput("<b>미보", "잘 지내?", "", true, [&](std::string name) { repliedTo = std::move(name); });
  EXPECT_TRUE(view->textObject->activeSelf());
  EXPECT_FALSE(view->contentObject->activeSelf());
  EXPECT_EQ(view->textMain->text(), "잘 지내?");
  // The label carries the escaped name, while the reply callback below must receive the raw one.
  EXPECT_EQ(view->textSender->text(), "From. " + Engine::RichTextMarkup::Escape("<b>미보"));
  ASSERT_TRUE(view->replyButton->gameObject()->activeSelf());
  view->replyButton->onClick.Invoke();
  EXPECT_EQ(repliedTo, "<b>미보");
  EXPECT_FALSE(view->gameObject()->activeSelf());

  // An empty callback is fine here: with canReply false no reply listener is added.
  studio->ShowGlimmetOutput("미보", "잘 지내?", "", false, {});
  EXPECT_FALSE(view->replyButton->gameObject()->activeSelf()) << "no reply allowed, no button";
}

TEST_F(GlimmetOutputUITest, OnlyTheExactStudioExtensionsAreShown) {
  const struct {
    const char* file;
    // Only the first address ends in exactly ".png"; the other two give FileKind::None, which
    // sends no request.
    bool shown;
  } cases[] = {{"photo.png", true}, {"photo.PNG", false}, {"photo.jpg", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    backend.ClearRecorded();
    studio->ShowGlimmetOutput("미보", "", Url(c.file), false, {});
    EXPECT_FALSE(view->textObject->activeSelf());
    EXPECT_EQ(view->contentSender->text(), "From. 미보");
    if (c.shown) {
      ASSERT_TRUE(TickUntil([&] { return Media()->texture() != nullptr; }));
    }
    // Gives a wrongly sent request time to show up before the checks that expect none.
    SettleRequests();
    // The second case follows a shown picture, so a null texture also proves that Show cleared the
    // old one.
    EXPECT_EQ(Media()->texture() != nullptr, c.shown);
    EXPECT_EQ(backend.Requests(std::string("files/") + c.file).empty(), !c.shown);
    view->saveButton->onClick.Invoke();
    if (c.shown) {
      ASSERT_TRUE(TickUntil([&] { return !OpenPopups().empty(); }));
      EXPECT_EQ(ContentOf(OpenPopups().front()), GlimmetOutputUI::kSavedPhoto);
      EXPECT_TRUE(std::filesystem::exists(Engine::Gallery::AlbumPath("Plimora") / "photo.png"));
      // Closes the popup, because the check after this block expects none to be open, whichever
      // case ran.
      OpenPopups().front()->OnClickedConfirm();
    }
    SettleRequests();
    EXPECT_TRUE(OpenPopups().empty());
    view->closeButton->onClick.Invoke();
  }
}

TEST_F(GlimmetOutputUITest, AFileThatDoesNotArriveShowsTheErrorWhoseConfirmClosesTheView) {
  // SetUp serves only "photo.png" and "clip.mp4", so both downloads fail, one in the picture
  // branch and one in the video branch.
  for (const char* file : {"gone.png", "gone.mp4"}) {
    SCOPED_TRACE(file);
    studio->ShowGlimmetOutput("미보", "", Url(file), false, {});
    ASSERT_TRUE(TickUntil([&] { return !OpenPopups().empty(); }));
    EXPECT_EQ(ContentOf(OpenPopups().front()), GlimmetOutputUI::kNetworkError);
    EXPECT_TRUE(view->gameObject()->activeSelf()) << "open until the error is confirmed";
    OpenPopups().front()->ConfirmButton()->onClick.Invoke();
    EXPECT_FALSE(view->gameObject()->activeSelf());
    // The player is added only after a successful download, so the failed video never had one.
    EXPECT_EQ(Player(), nullptr);
    EXPECT_FLOAT_EQ(Volume(), 0.8f) << "nothing played, nothing muted";
  }
}

TEST_F(GlimmetOutputUITest, SavingATextMessageCapturesItsCardIntoTheAlbum) {
  studio->ShowGlimmetOutput("미보", "잘 지내?", "", false, {});
  view->saveButton->onClick.Invoke();
  ASSERT_TRUE(TickUntil([&] { return !OpenPopups().empty(); }));
  EXPECT_EQ(ContentOf(OpenPopups().front()), GlimmetOutputUI::kSavedPhoto);
  std::vector<std::filesystem::path> saved;
  for (const auto& entry : std::filesystem::directory_iterator(Engine::Gallery::AlbumPath("Plimora")))
    if (entry.path().filename().string().starts_with("MiboPhotoText_")) saved.push_back(entry.path());
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0].extension(), ".png");
  const std::string bytes = Engine::TestTempFolder::Read(saved[0]);
  // The starting size does not matter, since LoadImage takes over the size of the picture it
  // decodes.
  Engine::Texture2D card(1, 1);
  ASSERT_TRUE(card.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
  // The card's own rect on the 1920 x 1080 screen, in its own colour: not the page around it.
  EXPECT_EQ(card.width(), 600);
  EXPECT_EQ(card.height(), 600);
  // The centre of the 600 x 600 card. White would read 1.0 in blue, well outside 0.85 plus or
  // minus 0.02.
  const Engine::Color middle = card.GetPixel(300, 300);
  EXPECT_NEAR(middle.b, 0.85f, 0.02f) << "the card, not the white page";
}

TEST_F(GlimmetOutputUITest, AVideoLoopsMutedFromItsLocalCopyUntilClosed) {
  studio->ShowGlimmetOutput("미보", "", Url("clip.mp4"), false, {});
  // Render mutes the sound before it adds the player, so once the player exists the volume can be
  // checked without another wait.
  ASSERT_TRUE(TickUntil([&] { return Player() != nullptr; }));
  EXPECT_TRUE(Player()->isLooping());
  EXPECT_EQ(Player()->url(), GlimmetOutputUI::LocalCopy(Url("clip.mp4")).string());
  EXPECT_EQ(Media()->texture(), view->renderTexture);
  EXPECT_FLOAT_EQ(Volume(), 0);

  view->saveButton->onClick.Invoke();
  ASSERT_TRUE(TickUntil([&] { return !OpenPopups().empty(); }));
  EXPECT_EQ(ContentOf(OpenPopups().front()), GlimmetOutputUI::kSavedVideo);
  // Saving downloads into a "Save" folder of its own and removes only that file, so the player
  // keeps its source.
  EXPECT_TRUE(std::filesystem::exists(GlimmetOutputUI::LocalCopy(Url("clip.mp4")))) << "the playing copy stays";
  EXPECT_TRUE(std::filesystem::exists(Engine::Gallery::AlbumPath("Plimora") / "clip.mp4"));
  OpenPopups().front()->OnClickedConfirm();

  view->closeButton->onClick.Invoke();
  EXPECT_EQ(Player(), nullptr);
  EXPECT_FLOAT_EQ(Volume(), 0.8f);

  // Closed before its download ends, a video neither plays nor mutes.
  studio->ShowGlimmetOutput("미보", "", Url("clip.mp4"), false, {});
  // Closing raises the showing's number while the download is under way. Once the requests have
  // settled, the render has resumed, seen the old number and stopped before muting.
  view->closeButton->onClick.Invoke();
  SettleRequests();
  engine.Frames(2);
  EXPECT_EQ(Player(), nullptr);
  EXPECT_FLOAT_EQ(Volume(), 0.8f);
}

}  // namespace
}  // namespace Plimora
