/*
 * Checks which entry a campus media screen shows, and when it takes a new one. The fixture serves
 * three pictures of different widths, builds the screen from its blueprint and ticks the engine
 * until the asynchronous load is done. The width of the texture on the material then tells which
 * picture is shown.
 */
#include "plimora/campus/ZuRIduzMediaScreen.h"

#include <gtest/gtest.h>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "plimora/campus/ZurIduzScene.h"
#include "plimora/media/MediaTesting.h"

namespace Plimora {
namespace {

constexpr int kFloor1 = static_cast<int>(SpaceState::ZuRIduzIndoor1F);
constexpr int kFloor4 = static_cast<int>(SpaceState::ZuRIduzIndoor4F);

class ZuRIduzMediaScreenTest : public Testing::MediaTest {
 protected:
  void SetUp() override {
    MediaTest::SetUp();
    ZurIduzScene::Register();
    Png("old.png", 3, 2);
    Png("new.png", 5, 5);
    Png("other.png", 7, 1);
  }
  // The campus screen of the shipped blueprint in the slot, woken.
  ZuRIduzMediaScreen* MakeScreen(SpaceState space, int screenNo) {
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    // The copy is made under an inactive parent so that it does not wake before its slot is set
    // and the counter listens; activating the holder then starts it.
    holder->SetActive(false);
    Engine::GameObject* made =
        Engine::Instantiate(Engine::Blueprints::Get(ZurIduzScene::kMediaScreen), holder->transform(), false);
    auto* screen = dynamic_cast<ZuRIduzMediaScreen*>(MediaScreenBlueprints::SetSlot(*made, space, screenNo));
    EXPECT_NE(screen, nullptr);
    if (screen) screen->ChangeScreenContent.Add([this](AssetTypeCode) { ++changes; });
    holder->SetActive(true);
    return screen;
  }
  void Png(const std::string& name, int width, int height) {
    const std::vector<std::uint8_t> png = Engine::Texture2D(width, height).EncodeToPNG();
    Engine::TestTempFolder::Write(served.path() / name, std::string(png.begin(), png.end()));
  }
  static int ShownWidth(const ZuRIduzMediaScreen* screen) { return screen->material()->mainTexture()->width(); }

  int changes = 0;
};

// The newest entry of the screen's own space and number; an entry of another space or screen is no
// match, and no match clears the screen.
TEST_F(ZuRIduzMediaScreenTest, ItShowsTheNewestEntryOfItsSpaceAndScreen) {
  shelf.Put(70, kFloor1, 1, 791, "old.png", 1, "old.png");
  shelf.Put(71, kFloor1, 1, 791, "new.png", 1, "new.png");
  // Entries 72 and 73 carry higher numbers than 71, so a search that ignored the space or the
  // screen number would pick one of them and show a width of 7 instead of 5.
  shelf.Put(72, kFloor4, 1, 791, "other.png", 1, "other.png");
  shelf.Put(73, kFloor1, 2, 791, "other.png", 1, "other.png");
  ZuRIduzMediaScreen* screen = MakeScreen(SpaceState::ZuRIduzIndoor1F, 1);
  ASSERT_TRUE(TickUntil([&] { return screen->ScreenContent() == AssetTypeCode::Image; }));
  EXPECT_EQ(screen->mediaData()->assetSeqNo, 71);
  EXPECT_EQ(ShownWidth(screen), 5);

  ZuRIduzMediaScreen* empty = MakeScreen(SpaceState::ZuRIduzIndoor1F, 3);
  // Both screens add to the same counter and the first has already reported its image, so the wait
  // is for more than 1.
  ASSERT_TRUE(TickUntil([&] { return changes > 1; }));
  EXPECT_EQ(empty->ScreenContent(), AssetTypeCode::None);
  EXPECT_FALSE(empty->mediaData().has_value());
}

// What another employee puts on the screen shows only while the module lets the screen update.
TEST_F(ZuRIduzMediaScreenTest, AnAnnouncedEntryIsHeldBackWhileTheScreenMayNotUpdate) {
  shelf.Put(70, kFloor1, 1, 791, "old.png", 1, "old.png");
  ZuRIduzMediaScreen* screen = MakeScreen(SpaceState::ZuRIduzIndoor1F, 1);
  ASSERT_TRUE(TickUntil([&] { return screen->ScreenContent() == AssetTypeCode::Image; }));
  // Copied from the shown record so that the space and screen number still match this screen.
  Network::MediaData announced = *screen->mediaData();
  announced.assetSeqNo = 74;
  announced.assetFilePath = Url("new.png");
  announced.assetDescriptionContent = "new.png";

  screen->SetCanScreenUpdate(false);
  media->updateMediaAssetEvent.Invoke(announced);
  // A refused record gives no signal to wait for, so a few frames pass before checking that 70
  // still stands.
  engine.Frames(5);
  EXPECT_EQ(screen->mediaData()->assetSeqNo, 70);
  EXPECT_EQ(ShownWidth(screen), 3);

  screen->SetCanScreenUpdate(true);
  media->updateMediaAssetEvent.Invoke(announced);
  // Waits for the record and the texture together, as the picture may arrive after the record.
  ASSERT_TRUE(TickUntil([&] { return screen->mediaData()->assetSeqNo == 74 && ShownWidth(screen) == 5; }));
}

}  // namespace
}  // namespace Plimora
