/*
 * Checks the photo helpers against real files, a served folder and a rendered scene. Downloads and
 * image requests go through Await, which returns the finished result, while the capture and the
 * share sheet run as routines on a scene object and are watched with TickUntil. The file tests
 * compare the local resource folder with the served one, so both the returned path and the bytes
 * on disk are covered. The platform is switched inside one test and put back in TearDown.
 */
#include "plimora/photo/MiboPhotoUtility.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/ShareSheetDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITestScene.h"
#include "plimora/photo/PhotoTesting.h"

namespace Plimora {
namespace {

using Engine::Color32;

// Runs a routine of the tests on a scene object.
class PhotoUtilityRunner : public Engine::Behaviour {};

class MiboPhotoUtilityTest : public Testing::PhotoTest {
 protected:
  // The platform is set for the whole application, so a test that ends as an iPhone or Android
  // player would otherwise change the folders the next one expects.
  void TearDown() override {
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
    PhotoTest::TearDown();
  }
  // Both platform fields get the same address, so the result does not depend on which of them
  // downloadPath reads.
  static Network::MiboPhotoResource Resource(const std::string& address) {
    Network::MiboPhotoResource resource;
    resource.glimmetResourceAosFilePath = address;
    resource.glimmetResourceIosFilePath = address;
    return resource;
  }
  std::optional<std::string> Download(GlimmetGroupCode group, const std::string& address) {
    return Await(MiboPhotoUtility::Download("MiboPhoto", group, Resource(address)));
  }
};

// The rows cover a named group on each mobile platform, a desktop player that shares the Android
// folder, and a code with no name that falls back to its number. The file is asked for with a
// query, which must not end up in the local name.
TEST_F(MiboPhotoUtilityTest, AResourceLandsInItsGroupsFolderOfThePlatform) {
  Engine::TestTempFolder::Write(served.path() / "bundle.unity3d", "bundle bytes");
  const struct {
    Engine::RuntimePlatform platform;
    GlimmetGroupCode group;
    const char* folder;
  } cases[] = {
      {Engine::RuntimePlatform::Android, GlimmetGroupCode::Object, "MiboPhoto/AOS/Object"},
      {Engine::RuntimePlatform::LinuxPlayer, GlimmetGroupCode::Background, "MiboPhoto/AOS/Background"},
      {Engine::RuntimePlatform::IPhonePlayer, GlimmetGroupCode::Frame, "MiboPhoto/IOS/Frame"},
      {Engine::RuntimePlatform::Android, static_cast<GlimmetGroupCode>(5699), "MiboPhoto/AOS/5699"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    Engine::Application::SetPlatform(c.platform);
    const std::optional<std::string> path = Download(c.group, Served("bundle.unity3d?v=2"));
    const std::filesystem::path expected = folder.path() / c.folder / "bundle.unity3d";
    ASSERT_EQ(path, expected.string());
    EXPECT_EQ(Engine::TestTempFolder::Read(expected), "bundle bytes");
  }
}

TEST_F(MiboPhotoUtilityTest, ASecondDownloadReplacesTheFileAndAFailedOneLeavesNoneOfIt) {
  const std::filesystem::path local = folder.path() / "MiboPhoto/AOS/Effect/fx.bundle";
  Engine::TestTempFolder::Write(served.path() / "fx.bundle", "first");
  ASSERT_EQ(Download(GlimmetGroupCode::Effect, Served("fx.bundle")), local.string());
  Engine::TestTempFolder::Write(served.path() / "fx.bundle", "second");
  ASSERT_EQ(Download(GlimmetGroupCode::Effect, Served("fx.bundle")), local.string());
  EXPECT_EQ(Engine::TestTempFolder::Read(local), "second");

  // With the served file gone the request fails, while the local copy from the second download is
  // still there to be removed.
  std::filesystem::remove(served.path() / "fx.bundle");
  EXPECT_EQ(Download(GlimmetGroupCode::Effect, Served("fx.bundle")), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(local)) << "the earlier copy is deleted before the request";
}

TEST_F(MiboPhotoUtilityTest, AnAddressWhoseNameWouldLeaveTheFolderIsRefusedWithoutARequest) {
  // The names cut from these addresses are empty, "..", and empty again; none of them can be a
  // file inside the folder.
  for (const std::string& address : {Served(""), Served("a/.."), std::string()}) {
    SCOPED_TRACE(address);
    EXPECT_EQ(Download(GlimmetGroupCode::Object, address), std::nullopt);
  }
  // Download creates the group folder just before it sends the request, so a folder that does not
  // exist shows that it returned earlier.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "MiboPhoto/AOS/Object"));
}

TEST_F(MiboPhotoUtilityTest, OnlyHttpAddressesAreValidAndOnlyTheyAreLoadedAsImages) {
  const struct {
    const char* text;
    bool valid;
  } cases[] = {
      {"https://cdn.example.com/a.png", true}, {"http://127.0.0.1:9/a.png", true}, {"HTTPS://example.com/", true},
      {"ftp://example.com/a.png", false},      {"file:///etc/passwd", false},      {"/etc/passwd", false},
      {"a.png", false},                        {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(MiboPhotoUtility::CheckURLValid(c.text), c.valid) << c.text;

  ServePicture("bg.png", 6, 4, Engine::Color(1, 0, 0, 1));
  std::shared_ptr<Engine::Sprite> sprite = Await(MiboPhotoUtility::GetImage(Resource(Served("bg.png"))));
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->rect().width, 6);
  EXPECT_EQ(sprite->rect().height, 4);
  // The pivot is given to Create as a fraction and read back in pixels: half of 6 by 4 is (3, 2).
  EXPECT_EQ(sprite->pivot(), Engine::Vector2(3, 2)) << "the pivot sits in the centre";

  // A local file named by a record is never read: the record cannot pick a file of the device.
  const std::filesystem::path local = served.path() / "bg.png";
  // The file named here exists and is a readable picture, so a null result can only come from the
  // address check and not from a failed load.
  for (const std::string& address : {local.string(), "file://" + local.string(), std::string()}) {
    SCOPED_TRACE(address);
    EXPECT_EQ(Await(MiboPhotoUtility::GetImage(Resource(address))), nullptr);
  }
  // This call takes the plain string overload, so null comes from the failed request passing
  // through WholeSprite.
  EXPECT_EQ(Await(MiboPhotoUtility::GetImage(Served("missing.png"))), nullptr);
}

TEST_F(MiboPhotoUtilityTest, ASpriteOverItsWholeTextureSharesItAndAPartIsCopied) {
  auto texture = std::make_shared<Engine::Texture2D>(4, 4);
  // Each pixel gets its own colour, so a copy shifted by even one row or column would not match.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, Engine::Color(x / 4.0f, y / 4.0f, 0, 1));
  texture->Apply();
  std::shared_ptr<Engine::Sprite> whole = MiboPhotoUtility::WholeSprite(texture);
  // Comparing the pointers proves that the texture is shared and not merely equal.
  EXPECT_EQ(MiboPhotoUtility::SpriteToTexture(*whole), texture);

  // The part is 2 wide in a texture 4 wide, which forces the copy. Its pixel (1, 1) has to match
  // (2, 3) of the source.
  std::shared_ptr<Engine::Sprite> part =
      Engine::Sprite::Create(texture, Engine::Rect(1, 2, 2, 2), Engine::Vector2(0.5f, 0.5f));
  std::shared_ptr<Engine::Texture2D> copy = MiboPhotoUtility::SpriteToTexture(*part);
  ASSERT_NE(copy, texture);
  ASSERT_EQ(copy->width(), 2);
  ASSERT_EQ(copy->height(), 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(Color32(copy->GetPixel(x, y)), Color32(texture->GetPixel(x + 1, y + 2)));
}

TEST_F(MiboPhotoUtilityTest, TheCaptureHoldsExactlyThePixelsUnderTheRectangle) {
  Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(200, 120);
  auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
  camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
  // The blue background is there to show up in the capture if it reaches past the red area.
  camera->SetBackgroundColor(Engine::Color(0, 0, 1, 1));
  Engine::RectTransform* area = Engine::UITestScene::MakeRect("Area", canvas->transform(), {41, 30}, {-20, 10});
  area->gameObject()->AddComponent<Engine::Image>()->SetColor(Engine::Color(1, 0, 0, 1));

  std::shared_ptr<Engine::Texture2D> shot;
  auto* runner = Engine::GameObject::Create("Runner")->AddComponent<PhotoUtilityRunner>();
  // The lambda captures nothing and gets its values as parameters, because the coroutine keeps
  // copies of its parameters while captures would die with the temporary lambda. The wait is
  // needed because pixels can be read only after the frame is drawn.
  runner->StartCoroutine([](Engine::RectTransform* rect, std::shared_ptr<Engine::Texture2D>* out) -> Engine::Routine {
    co_await Engine::WaitForEndOfFrame();
    *out = MiboPhotoUtility::GetTexture(*rect);
  }(area, &shot));
  ASSERT_TRUE(TickUntil([&] { return shot != nullptr; }));
  ASSERT_EQ(shot->width(), 41);
  ASSERT_EQ(shot->height(), 30);
  EXPECT_EQ(shot->mipmapCount(), 1);
  // Every third row and fourth column makes 10 by 11 samples, including column 40 at the right
  // edge.
  for (int y = 0; y < 30; y += 3)
    for (int x = 0; x < 41; x += 4) ASSERT_EQ(Color32(shot->GetPixel(x, y)), Color32(255, 0, 0, 255)) << x << "," << y;
}

TEST_F(MiboPhotoUtilityTest, SavedPicturesAndVideosGoIntoTheAlbumAndAreShared) {
  Engine::Texture2D picture(3, 2);
  // One pixel off the origin is coloured, so a picture saved flipped or mirrored would show a
  // different colour there.
  picture.SetPixel(2, 1, Engine::Color(0, 1, 0, 1));
  picture.Apply();
  // The folder name given here does not appear in the expected path: the picture goes into the
  // album whatever folder is passed.
  const std::string saved = MiboPhotoUtility::SaveCapturedImage("MiboPhoto", "MiboPhoto_20261230120000.png", picture);
  const std::filesystem::path album = Engine::Gallery::AlbumPath("Plimora");
  ASSERT_EQ(saved, (album / "MiboPhoto_20261230120000.png").string());
  std::shared_ptr<Engine::Texture2D> back = Engine::Gallery::LoadImageAtPath(saved, -1, false);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(Color32(back->GetPixel(2, 1)), Color32(0, 255, 0, 255));

  Engine::TestTempFolder::Write(served.path() / "clip.mp4", "video bytes");
  const std::string copy = MiboPhotoUtility::MoveVideoFileToAndroidGallery(served.path() / "clip.mp4");
  ASSERT_EQ(copy, (album / "clip.mp4").string());
  EXPECT_EQ(Engine::TestTempFolder::Read(copy), "video bytes");

  auto* runner = Engine::GameObject::Create("Runner")->AddComponent<PhotoUtilityRunner>();
  // The routine holds its own copy of the path, so an empty one keeps it waiting. The later sheet
  // can then only come from the second routine, as its file list confirms.
  runner->StartCoroutine(MiboPhotoUtility::ShareFile(""));
  engine.Frames(3);
  EXPECT_FALSE(Engine::ShareSheetDriver::OpenSheet()) << "an empty path opens no sheet";
  runner->StartCoroutine(MiboPhotoUtility::ShareFile(copy));
  ASSERT_TRUE(TickUntil([] { return Engine::ShareSheetDriver::OpenSheet().has_value(); }));
  EXPECT_EQ(Engine::ShareSheetDriver::OpenSheet()->Files(), std::vector<std::string>{copy});
}

}  // namespace
}  // namespace Plimora
