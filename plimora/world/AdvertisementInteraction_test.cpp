#include "plimora/world/AdvertisementInteraction.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UIDriver.h"
#include "plimora/games/AdvertisementPage.h"
#include "plimora/games/TownGamesTesting.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/ui/UISkin.h"
#include "plimora/world/TownInteractionBtnGroup.h"

namespace Plimora {
namespace {

using AdBoardTest = Testing::ShippedTownGamesTest;

// The shipped town's ad board, walked up to: its button on the town row opens the free-coin panel
// with the dev backend's ads.
TEST_F(AdBoardTest, TheTownsAdBoardOffersItsButtonAndOpensTheFreeCoinPanel) {
  auto boards = LiveObjectsOfType<AdvertisementInteraction>();
  ASSERT_EQ(boards.size(), 1u);
  Engine::Transform* board = boards[0]->transform();
  const Engine::Vector3 front = board->position() - board->forward() * 1.5f;
  client->Player()->playerController->MovePosition(front, Engine::Quaternion::LookRotation(board->forward()), false);
  TownInteractionBtnGroup* row = TownInteractionBtnGroup::Instance();
  ASSERT_NE(row, nullptr);
  UI::ActionUIButton* button = row->InteractionButton();
  // The board's button has no icon in the action-button data: the skin's picture of its name, as the
  // built default bundle holds it.
  const std::string iconPath = UI::UISkin::ActionIconPath(AdvertisementInteraction::kButtonName);
  auto icon = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
  ResourceManager::TEST_AddBundleAsset(BundleTypes::Default, ResourceManager::GetKey(iconPath, ".sprite").first, icon);
  ASSERT_TRUE(engine.FramesUntil([&] { return button->gameObject()->activeInHierarchy() && button->Sprite() == icon; }, 300));
  ASSERT_TRUE(Engine::UIDriver::Click(button->gameObject()));
  AdvertisementPanel* panel = nullptr;
  ASSERT_TRUE(FramesUntilReply([&] {
    panel = UI::PlimoraUIManager::Instance().FindUI<AdvertisementPanel>();
    return panel && panel->gameObject()->activeInHierarchy();
  }));
  EXPECT_EQ(panel->scrollArea->childCount(), 2) << "four ads, three a page";
  EXPECT_EQ(panel->pageText->text(), "1/2");
}

}  // namespace
}  // namespace Plimora
