/*
 * Checks which cache an icon cell reads and which of two competing models ends up on screen. The
 * fixture opens one list panel, whose cells use the image cache named after its type. Tests either
 * seed a texture under an address, so the picture is there at once, or use an address that fails,
 * so the older fetch ends after a newer model is bound. Frames have to be pumped for such a
 * failure to reach the cell.
 */
#include "plimora/ui/ImageItemUIBase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "plimora/core/CachedAssetDictionary.h"
#include "plimora/ui/ListPanelTesting.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

using Testing::IconCell;
using Testing::IconListPanel;

// Nothing listens there: a fetch from it fails, but only after a round trip on loopback.
constexpr const char* kUnreachable = "http://127.0.0.1:9/slow.png";
// Same dead port as above, so a picture shown for this address can only be one placed by Seed.
constexpr const char* kCached = "http://127.0.0.1:9/cached.png";

class ImageItemUIBaseTest : public Testing::UISceneTest {
 protected:
  // The panel is assigned inside the callback given to Load, so OpenUI has to follow it. Waking
  // the panel empties its image cache, so textures are seeded in the test bodies, after this has
  // run.
  void SetUp() override {
    UISceneTest::SetUp();
    Load("Shop", [this] {
      SceneCanvas("SceneCanvas", 0, [this](Engine::Transform* canvas) {
        panel = Testing::MakeListPanel<IconListPanel>(canvas, "IconListPanel");
      });
    });
    ui().OpenUI(panel, true);
    engine.Frames(1);
  }
  // Returns the very texture it stored, so a test can tell by pointer which cache a sprite came
  // from.
  static std::shared_ptr<Engine::Texture2D> Seed(const std::string& cache, const std::string& url) {
    auto texture = std::make_shared<Engine::Texture2D>(3, 3);
    CachedAssetDictionary::GetInstance(cache).imageDictionary[url] = texture;
    return texture;
  }
  static std::shared_ptr<ImageItemData> WithIcon(int id, const std::string& url) {
    return std::make_shared<ImageItemData>(id, "Item" + std::to_string(id), url, "");
  }

  IconListPanel* panel = nullptr;
};

TEST_F(ImageItemUIBaseTest, IconsComeFromTheCacheNamedAfterTheOwningPanel) {
  auto panelTexture = Seed("IconListPanel", kCached);
  // The same address holds a different texture in each cache, so the picture shown reveals which
  // cache was read.
  auto defaultTexture = Seed("Default", kCached);
  IconCell* cell = panel->AddItem(WithIcon(1, kCached));
  ASSERT_TRUE(cell);
  EXPECT_TRUE(cell->Icon()->enabled());
  ASSERT_TRUE(cell->Icon()->sprite());
  EXPECT_EQ(cell->Icon()->sprite()->texture(), panelTexture);

  // A cell on its own, with no panel, uses the shared cache.
  IconCell* loose = Engine::Instantiate(panel->cellTemplate.get(), panel->transform(), false);
  // The cell sits under the panel's transform but was never given Init, which is what ties a cell
  // to its panel; the parent alone does not decide the cache.
  loose->AssignModel(WithIcon(2, kCached));
  ASSERT_TRUE(loose->Icon()->sprite());
  EXPECT_EQ(loose->Icon()->sprite()->texture(), defaultTexture);
}

TEST_F(ImageItemUIBaseTest, AnOlderFetchThatEndsLastDoesNotOverwriteTheNewerModel) {
  Seed("IconListPanel", kCached);
  auto sprite = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(2, 2), Engine::Rect(0, 0, 2, 2), {0.5f, 0.5f});
  auto withSprite = std::make_shared<SpriteImageItemData>(3, "Lamp");
  withSprite->iconSprite = sprite;
  struct Case {
    const char* what;
    Testing::Model newer;
    // Whether the icon must end up enabled and with a sprite.
    bool shown;
  } cases[] = {
      {"a cached address", WithIcon(2, kCached), true},
      {"a picture of its own", withSprite, true},
      {"no picture at all", WithIcon(4, ""), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::LogCapture log;
    IconCell* cell = panel->AddItem(WithIcon(1, kUnreachable));
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->Icon()->enabled()) << "hidden while the fetch runs";
    cell->AssignModel(c.newer);
    // None of the newer models needs a fetch, so their final picture is in place as soon as
    // AssignModel returns and serves as the reference for the check after the wait.
    const std::shared_ptr<Engine::Sprite> shown = cell->Icon()->sprite();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The logged error is the sign that the first fetch has ended. The five-second limit turns a
    // fetch that never ends into a failure instead of a hang.
    while (log.Count(Engine::LogType::Error) == 0 && std::chrono::steady_clock::now() < deadline) {
      engine.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_GT(log.Count(Engine::LogType::Error), 0) << "the first fetch never ended";
    // Gives a late result two more frames in which it could still touch the icon.
    engine.Frames(2);
    EXPECT_EQ(cell->Icon()->enabled(), c.shown);
    EXPECT_EQ(cell->Icon()->sprite(), shown);
    EXPECT_EQ(static_cast<bool>(shown), c.shown);
    panel->ClearItems();
  }
}

TEST_F(ImageItemUIBaseTest, AFailedFetchShowsTheIconWithoutAPicture) {
  Engine::LogCapture log;
  IconCell* cell = panel->AddItem(WithIcon(1, kUnreachable));
  ASSERT_TRUE(cell);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The icon is hidden while the fetch runs, so its becoming enabled marks the end of the fetch.
  while (!cell->Icon()->enabled() && std::chrono::steady_clock::now() < deadline) {
    engine.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(cell->Icon()->enabled());
  EXPECT_FALSE(cell->Icon()->sprite());
  // A failed address leaves no entry behind in the panel's cache.
  EXPECT_TRUE(CachedAssetDictionary::GetInstance("IconListPanel").imageDictionary.empty());
}

}  // namespace
}  // namespace Plimora::UI
