/*
 * Loads the real county town through the scene manager and checks that its layout yields a root, a
 * spawn point, a shuttle and three boards. Each board is then used in turn, and the popup it opens
 * must carry that board's index. The fixture registers popups and scene before loading, and its
 * log capture shows whether building the town reported errors.
 */
#include "plimora/world/HarlinPromotionTownScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "plimora/world/HarlinInteractionPopup.h"
#include "plimora/world/HarlinPromotionInteraction.h"
#include "plimora/world/HarlinPromotionTown.h"
#include "plimora/world/SpawnSetting.h"
#include "plimora/world/StudioTesting.h"
#include "plimora/world/WAirInteraction.h"

namespace Plimora {
namespace {

// The county promotion town as the shipped client builds it: the registered builder and the shipped layout.
class HarlinPromotionTownSceneTest : public Testing::StudioTest {
 protected:
  void SetUp() override {
    HarlinInteractionPopup::RegisterTemplates();  // listed when the UI registers
    StudioTest::SetUp();
    HarlinPromotionTownScene::Register();
    Engine::SceneManager::LoadScene(HarlinPromotionTownScene::kSceneName);
    // Gives the new scene's objects frames to wake and start before a test looks at them.
    engine.Frames(2);
  }
  // Returns the name of the first board popup that is open and visible, or an empty string when
  // there is none.
  static std::string OpenBoardPopup() {
    for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups())
      if (auto* board = dynamic_cast<HarlinInteractionPopup*>(popup.get()))
        if (!board->IsClosed() && board->gameObject()->activeInHierarchy()) return board->gameObject()->name();
    return {};
  }

  // Being a member, it exists before SetUp runs and so also catches what is logged while the scene
  // is built.
  Engine::LogCapture log;
};

TEST_F(HarlinPromotionTownSceneTest, TheSquareHoldsItsSpawnTheShuttleAndBoardsThatEachOpenTheirOwnPopup) {
  EXPECT_FALSE(log.Contains(Engine::LogType::Error, "MiboTownScene")) << "the layout ships and parses";
  EXPECT_FALSE(log.Contains(Engine::LogType::Error, "PlaceLayout")) << "every blueprint of the layout exists";
  ASSERT_NE(HarlinPromotionTown::Instance(), nullptr);
  Engine::GameObject* spawn = Engine::GameObject::Find("SpawnSetting");
  ASSERT_NE(spawn, nullptr);
  EXPECT_NE(spawn->GetComponent<SpawnSetting>(), nullptr);
  EXPECT_NE(Engine::FindObjectOfType<WAirInteraction>(), nullptr) << "the shuttle leads back";

  std::vector<HarlinPromotionInteraction*> boards = Engine::FindObjectsOfType<HarlinPromotionInteraction>();
  // Sorting makes the check independent of the order in which the boards are found. Indices 0, 0,
  // 2 would fail at i = 1, so a duplicate shows as well as a gap.
  std::ranges::sort(boards, {}, &HarlinPromotionInteraction::popupIndex);
  ASSERT_EQ(boards.size(), 3u);
  for (std::int32_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(boards[i]->gameObject()->name());
    EXPECT_EQ(boards[i]->popupIndex, i) << "each board has its own popup";
    boards[i]->OnStartInteraction();
    engine.Frames(1);
    UI::ActionUIButton* watch = boards[i]->ActionUIButton();
    ASSERT_NE(watch, nullptr);
    ASSERT_TRUE(Engine::UIDriver::Click(watch->gameObject()));
    engine.Frames(1);
    boards[i]->OnFinshInteraction();
    const std::string shown = OpenBoardPopup();
    // Only the beginning is compared, so anything after the popup's name is accepted. An empty
    // result fails here without throwing.
    EXPECT_EQ(shown.substr(0, HarlinInteractionPopup::PopupName(i).size()), HarlinInteractionPopup::PopupName(i));
    // OpenBoardPopup takes the first open popup it meets, so this board's must be closed before
    // the next board is tried.
    for (const auto& popup : UI::PlimoraUIManager::Instance().ActivePopups()) popup->ClosePopup();
    engine.Frames(30);
  }
}

}  // namespace
}  // namespace Plimora
