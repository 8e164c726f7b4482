/*
 * Tests the path from a button click through a simulated gallery pick to the picture or video on
 * the screen, using files made during set-up.
 */
#include "plimora/media/PressCenterScreen.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/platform/GalleryDriver.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/store/TestTempFolder.h"
#include "engine/video/VideoTesting.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;

// Builds a screen with a mesh, a video player and a separate button, and writes one image and one
// short clip to a temporary folder.
class PressCenterScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::GalleryDriver::SetCanSelectMultipleMediaTypes(true);
    Engine::GameObject* object = Engine::GameObject::Create("PressScreen");
    // The object stays inactive while it is put together, so that Awake runs with _button already
    // set and can add its click listener.
    object->SetActive(false);
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(
        {std::make_shared<Engine::Material>(Engine::Shader::Find("Standard"))});
    object->AddComponent<Engine::VideoPlayer>()->SetPlayOnAwake(false);
    button = Engine::GameObject::Create("Pick")->AddComponent<Engine::Button>();
    screen = object->AddComponent<PressCenterScreen>();
    screen->_button = Engine::Ref<Engine::Button>(button);
    object->SetActive(true);
    // The picture is 6 by 4 pixels, so a texture width of 6 shows that this file was loaded.
    const std::vector<std::uint8_t> png = Engine::Texture2D(6, 4).EncodeToPNG();
    image = (folder.path() / "photo.png").string();
    Engine::TestTempFolder::Write(image, std::string(png.begin(), png.end()));
    video = Engine::VideoTesting::Record(engine, folder.path() / "clip.mp4", {.frames = 20});
  }
  void Pick(const std::string& file) {
    // The click opens the picker that PickFiles then answers; without an open picker there is
    // nothing to answer.
    button->onClick.Invoke();
    ASSERT_TRUE(Engine::GalleryDriver::PickFiles({file}));
    engine.Frames(1);
  }

  // Members are destroyed in reverse order, so the engine, declared first, outlives the folder.
  Engine::TestEngine engine;
  Engine::TestTempFolder folder;
  Engine::Button* button = nullptr;
  PressCenterScreen* screen = nullptr;
  std::string image, video;
};

TEST_F(PressCenterScreenTest, APickedImageStopsTheVideoAndAPickedVideoLeavesThePicture) {
  ASSERT_FALSE(video.empty());
  Pick(image);
  ASSERT_NE(screen->ScreenMaterial()->mainTexture(), nullptr);
  EXPECT_EQ(screen->ScreenMaterial()->mainTexture()->width(), 6);
  const auto picture = screen->ScreenMaterial()->mainTexture();

  Pick(video);
  // Preparing a clip takes real time and not a fixed number of frames, hence a wait of up to 20
  // seconds.
  ASSERT_TRUE(engine.FramesUntilInRealTime([&] { return screen->Player()->isPlaying(); }, 20s));
  EXPECT_EQ(screen->ScreenMaterial()->mainTexture(), picture);

  Pick(image);
  EXPECT_FALSE(screen->Player()->isPlaying());
  EXPECT_FALSE(screen->Player()->enabled());
  // The same file is loaded into a new texture, so the pointers differ although the pixels match.
  EXPECT_NE(screen->ScreenMaterial()->mainTexture(), picture);
}

TEST_F(PressCenterScreenTest, ATapWhileAPickIsOpenOrACancelChangesNothing) {
  button->onClick.Invoke();
  button->onClick.Invoke();  // the picker is busy: no second pick
  ASSERT_TRUE(Engine::GalleryDriver::Cancel());
  EXPECT_FALSE(Engine::GalleryDriver::Cancel()) << "only one picker was opened";
  engine.Frames(1);
  // The material starts without a main texture, so null here means that nothing was applied.
  EXPECT_EQ(screen->ScreenMaterial()->mainTexture(), nullptr);
}

}  // namespace
}  // namespace Plimora
