/*
 * Tests the avatar area through its public methods: the foreground picture, the background
 * picture, the background video and the handle. Pictures and videos come from a served folder, and
 * request counts tell a fetch from a read of the kept copy. Await finishes a layer's request, but
 * a video goes on preparing after that, so the video test also runs engine frames until the state
 * it needs is reached.
 */
#include "plimora/media/TivraShortsAvatarController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Sprite.h"
#include "engine/video/VideoTesting.h"
#include "plimora/media/TivraShortCache.h"
#include "plimora/media/TivraShortsTesting.h"

namespace Plimora {
namespace {

using Engine::Vector3;
using Network::GlimmetTemplateTypeCode;

// SetUp opens a new area for each test; the base class must be set up before it.
class TivraShortsAvatarControllerTest : public Testing::TivraShortsTest {
 protected:
  void SetUp() override {
    TivraShortsTest::SetUp();
    controller = OpenArea();
    ASSERT_NE(controller, nullptr);
  }
  bool FrontShown() const { return controller->frontImage->gameObject()->activeSelf(); }
  bool HandleShown() const { return controller->HandleObject()->activeSelf(); }

  TivraShortsAvatarController* controller = nullptr;
};

TEST_F(TivraShortsAvatarControllerTest, TheForegroundShowsItsWholePictureAndHidesWithoutOne) {
  EXPECT_FALSE(FrontShown()) << "hidden when made";
  EXPECT_FALSE(HandleShown());
  EXPECT_EQ(controller->BackgroundTexture(), controller->defaultImage);
  // Width and height differ, so a swapped size would show in the sprite checks below.
  WritePicture("fg.png", Engine::Color::red(), 10, 4);
  const struct {
    std::string url;
    bool shown;
  } cases[] = {{Url("fg.png"), true}, {"", false}, {Url("fg.png"), true}, {Url("missing.png"), false}};
  // The order matters: shown and hidden alternate, so each row must change the state the one
  // before left. The last row starts from a shown picture and ends hidden because its fetch fails.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    Await(controller->SetFrontImage(c.url));
    EXPECT_EQ(FrontShown(), c.shown);
  }
  // A later request wins over a fetch still on its way.
  Engine::Task<> slow = controller->SetFrontImage(Url("fg.png"));
  // This call takes the higher request number, so when the first fetch returns it finds its own
  // number out of date and leaves the layer hidden.
  Await(controller->SetFrontImage(""));
  Await(slow);
  EXPECT_FALSE(FrontShown());

  Await(controller->SetFrontImage(Url("fg.png")));
  const std::shared_ptr<Engine::Sprite> sprite = controller->frontImage->sprite();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->rect().width, 10);
  // The sprite is created with a pivot of one half each way, which reads back in pixels: half of
  // 10 by 4 is (5, 2).
  EXPECT_EQ(sprite->pivot(), Engine::Vector2(5, 2)) << "pivot at the centre";
}

TEST_F(TivraShortsAvatarControllerTest, ABackgroundPictureIsFetchedEachTimeAndNoAddressShowsTheDefault) {
  WritePicture("bg.png", Engine::Color::blue(), 12, 6);
  for (int time = 0; time < 2; ++time) {
    Await(controller->SetBackgroundImage(Url("bg.png"), GlimmetTemplateTypeCode::Image));
    ASSERT_NE(controller->BackgroundTexture(), nullptr);
    EXPECT_EQ(controller->BackgroundTexture()->width(), 12);
  }
  // Two rounds, two requests: pictures are not kept on disk as videos are.
  EXPECT_EQ(Sent("files/bg.png"), 2u);
  EXPECT_TRUE(controller->GetVideoState()) << "no background video to wait for";
  Await(controller->SetBackgroundImage(Url("missing.png"), GlimmetTemplateTypeCode::Image));
  EXPECT_EQ(controller->BackgroundTexture(), nullptr) << "a picture that cannot be fetched leaves none";
  Await(controller->SetBackgroundImage("", GlimmetTemplateTypeCode::Image));
  EXPECT_EQ(controller->BackgroundTexture(), controller->defaultImage);
}

// The cache keeps each kind apart: a lip file of the same name stays as it is.
TEST_F(TivraShortsAvatarControllerTest, ABackgroundVideoIsKeptByNameAndStartsSilentOnceItMayPlay) {
  ASSERT_FALSE(Engine::VideoTesting::Record(engine, served.path() / "scene.mp4", {.frames = 20, .sound = true}).empty());
  // Same file name under the other kind, with known text inside, read back at the end to show that
  // neither the fetch nor the second opening touched it.
  const std::filesystem::path lip = TivraShortCache::Folder(TivraShortCache::Kind::Lip) / "scene.mp4";
  std::filesystem::create_directories(lip.parent_path());
  Engine::TestTempFolder::Write(lip, "lip");

  // Returns once the file is stored and Prepare has been called, not when the video is ready. That
  // is why the loading picture is still expected below and readiness is awaited separately.
  Await(controller->SetBackgroundImage(Url("scene.mp4"), GlimmetTemplateTypeCode::Video));
  Engine::VideoPlayer* player = controller->videoPlayer.get();
  ASSERT_TRUE(player && player->enabled());
  EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(0), 0) << "the background is always silent";
  EXPECT_TRUE(std::filesystem::exists(TivraShortCache::Folder(TivraShortCache::Kind::Background) / "scene.mp4"));
  EXPECT_EQ(controller->BackgroundTexture(), controller->loadingImage);
  ASSERT_TRUE(TickUntil([&] { return controller->GetVideoState(); }));
  // Gives Update several passes with a prepared player while isPlay is false, the case in which it
  // must not start it.
  engine.Frames(3);
  EXPECT_FALSE(player->isPlaying()) << "it waits for the performer's video";

  controller->PlayBackgroundVideo();
  ASSERT_TRUE(TickUntil([&] { return player->isPlaying() && player->texture(); }));
  // One more update, so that the background has taken the texture the player holds now.
  engine.Frames(1);
  EXPECT_EQ(controller->BackgroundTexture(), player->texture());

  // isPlay is still true from the first video here, so the check below proves that the new request
  // cleared it.
  Await(controller->SetBackgroundImage(Url("scene.mp4"), GlimmetTemplateTypeCode::Video));
  EXPECT_EQ(Sent("files/scene.mp4"), 1u) << "a kept background video is not fetched again";
  EXPECT_FALSE(controller->isPlay) << "a new background waits again";
  EXPECT_EQ(Engine::TestTempFolder::Read(lip), "lip");
}

TEST_F(TivraShortsAvatarControllerTest, TouchingTheAvatarShowsTheHandleBesideItAndTheButtonsAct) {
  Engine::GameObject* avatar = Data().GetAvatar();
  // An offset on two axes, so that a handle left at its plain rest place would fail the check.
  avatar->transform()->SetLocalPosition({0.2f, -0.3f, 0});
  EXPECT_FALSE(controller->ClickButton(avatar)) << "a touch on the avatar starts no drag";
  ASSERT_TRUE(HandleShown());
  Engine::Transform* handle = controller->HandleObject()->transform();
  const Vector3 shown = handle->position();
  // The expected place is the rest position taken to world space through the parent, plus the
  // avatar's local position.
  EXPECT_LT(Vector3::Distance(shown, handle->parent()->TransformPoint(TivraShortsAvatarController::kHandleRest) +
                                         Vector3(0.2f, -0.3f, 0)),
            1e-4f);
  // Would move the handle by the offset a second time if it were added to the current place and
  // not to the rest place.
  controller->ClickButton(avatar);
  EXPECT_LT(Vector3::Distance(handle->position(), shown), 1e-4f) << "touching again leaves the handle where it is";

  auto button = [&](int index) { return controller->buttons[std::size_t(index)]->gameObject(); };
  // The return value tells whether a drag begins: true for the move button, false for the up
  // button, which acts at once and leaves the avatar's scale at 1.1.
  EXPECT_TRUE(controller->ClickButton(button(AvatarHandle::kMoveButton)));
  EXPECT_FALSE(controller->ClickButton(button(AvatarHandle::kUpButton)));
  EXPECT_NEAR(avatar->transform()->localScale().x, 1.1f, 1e-5);
  controller->ClickButton(button(AvatarHandle::kCloseButton));
  EXPECT_FALSE(HandleShown());

  // Shown again first, because Refresh resets the handle's place only while the handle is active.
  controller->ActiveHandle();
  Await(controller->SetFrontImage(Url("missing.png")));
  controller->Refresh();
  EXPECT_FALSE(HandleShown());
  EXPECT_EQ(handle->localPosition(), TivraShortsAvatarController::kHandleRest);
  EXPECT_EQ(controller->BackgroundTexture(), controller->defaultImage);
}

}  // namespace
}  // namespace Plimora
