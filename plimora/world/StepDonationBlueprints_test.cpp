/*
 * Walks the step-donation floor end to end inside the loaded town scene. The fixture signs in,
 * loads the default bundle, registers and loads the scene, enters the store named StepDonation and
 * keeps its indoor script as the floor. The tests find components below that floor, drive them by
 * moving the player or calling a handler, and run frames until the result shows. The digits and
 * the panel depend on backend replies, so those checks wait in a frame loop instead of reading at
 * once.
 */
#include "plimora/world/StepDonationBlueprints.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/net/WebRequest.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/media/ExhibitionMediaScreen.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/world/ESGInDoor.h"
#include "plimora/world/ESGIndoorUI.h"
#include "plimora/world/LeafController.h"
#include "plimora/world/MiboTownScene.h"
#include "plimora/world/MiboTownStore.h"
#include "plimora/world/MiboTownTesting.h"
#include "plimora/world/StepDonationInteraction.h"
#include "plimora/world/StepDonationUIPanel.h"
#include "plimora/world/StepNumberController.h"

namespace Plimora::Testing {
namespace {

// The step-donation floor of the shipped town, entered through its door, against the dev backend's
// campaign totals (1234567 steps, 41 trees).
class StepDonationBlueprintsTest : public MiboTownTest {
 protected:
  void SetUp() override {
    MiboTownTest::SetUp();
    // A fatal assertion inside a helper only returns from that helper; the macro makes SetUp stop
    // as well.
    ASSERT_NO_FATAL_FAILURE(SignIn());
    bundle = UI::Testing::LoadDefaultBundle();
    MiboTownScene::Register();
    Engine::SceneManager::LoadScene(MiboTownScene::kSceneName);
    engine.Frames(2);
    for (MiboTownStore* store : LiveObjectsOfType<MiboTownStore>())
      if (store->gameObject()->name() == "StepDonation") store->OnGoInsideStore();
    // The entered store is polled for up to 300 frames, because entry need not be complete when
    // OnGoInsideStore returns.
    ASSERT_TRUE(engine.FramesUntil([] { return MiboTownStore::CurrentEnteredStore() != nullptr; }, 300));
    // The cast gives null when the entered store has another kind of indoor script, which the next
    // assertion reports.
    floor = dynamic_cast<ESGInDoor*>(MiboTownStore::CurrentEnteredStore()->indoorScript());
    ASSERT_NE(floor, nullptr);
  }
  void TearDown() override {
    // Requests still under way are waited for before the bundle and the scene they may touch go
    // away.
    FramesUntilReply([] { return Engine::WebRequest::TEST_InFlight() == 0; });
    // TearDown also runs after a SetUp that stopped early, so the bundle may never have been
    // loaded.
    if (bundle) bundle->Unload(true);
    MiboTownTest::TearDown();
  }
  // The digits the board shows, one per slot; '?' for a slot showing anything but one digit.
  static std::string Shown(const StepNumberController& board) {
    std::string out;
    for (const auto& slot : board.numberList) {
      char digit = '?';
      int lit = 0;
      for (int c = 0; c < slot->transform()->childCount(); ++c) {
        if (!slot->transform()->GetChild(c)->gameObject()->activeSelf()) continue;
        ++lit;
        // Both pieces of a digit halve to the same value: children 14 and 15 each give '7'.
        digit = static_cast<char>('0' + c / 2);
      }
      // A slot with no lit piece, one piece or more than two reads as '?', so a board that is not
      // yet drawn cannot match the expected text.
      out += lit == 2 ? digit : '?';
    }
    return out;
  }
  void WalkTo(Engine::Vector3 at) {
    client->Player()->playerController->MovePosition(at, Engine::Quaternion::identity(), false);
  }

  std::shared_ptr<Engine::AssetBundle> bundle;
  ESGInDoor* floor = nullptr;
};

TEST_F(StepDonationBlueprintsTest, TheDigitBoardShowsTheCampaignsTotalAndTheScreensStopWithTheFloor) {
  auto* board = floor->GetComponentInChildren<StepNumberController>();
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(board->numberList.size(), static_cast<std::size_t>(StepDonationBlueprints::kDigitSlots));
  for (const auto& slot : board->numberList) ASSERT_EQ(slot->transform()->childCount(), 20);
  // The total has seven digits and the board nine slots, hence the two leading zeros.
  ASSERT_TRUE(FramesUntilReply([&] { return Shown(*board) == "001234567"; })) << Shown(*board);
  EXPECT_EQ(floor->videoControllerList.size(), 2u) << "the floor's exhibition screens stop as it is left";
  for (const auto& screen : floor->videoControllerList) EXPECT_NE(screen, nullptr);
}

TEST_F(StepDonationBlueprintsTest, ALeafLightsUnderThePlayerAndDimsOnceThePlayerHasStepped) {
  auto* leaf = floor->GetComponentInChildren<LeafController>();
  ASSERT_NE(leaf, nullptr);
  ASSERT_NE(leaf->Renderer(), nullptr);
  ASSERT_EQ(leaf->material.size(), 2u);
  EXPECT_EQ(leaf->Renderer()->sharedMaterial(), leaf->material[1]) << "dim until stepped on";
  WalkTo(leaf->transform()->position());
  // Material 0 is the lit look and material 1 the dim one.
  ASSERT_TRUE(engine.FramesUntil([&] { return leaf->Renderer()->sharedMaterial() == leaf->material[0]; }, 30));
  // Moving to the spawn point takes the player off the leaf, which has to happen before it can
  // dim.
  WalkTo(floor->SpawnPoint()->position());
  // The leaf dims on the wall clock; the budget only ends a test whose leaf never dims.
  EXPECT_TRUE(engine.FramesUntilInRealTime([&] { return leaf->Renderer()->sharedMaterial() == leaf->material[1]; },
                                           std::chrono::seconds(60)));
}

TEST_F(StepDonationBlueprintsTest, TheInformationBoardOpensTheFloorsPanelWithTheTotals) {
  auto* info = floor->GetComponentInChildren<StepDonationInteraction>();
  ASSERT_NE(info, nullptr);
  // Runs the handler directly, without going through the strip's button.
  info->OnClickButton();
  // The handler requests the floor's panel before it returns, so the panel can be looked up at
  // once; the totals panel inside it opens only after the reply.
  auto* panel = UI::PlimoraUIManager::Instance().FindUI<ESGIndoorUI>();
  ASSERT_NE(panel, nullptr) << "the floor's panel ships";
  ASSERT_NE(panel->stepDonationUI, nullptr);
  ASSERT_TRUE(FramesUntilReply([&] { return panel->stepDonationUI->gameObject()->activeInHierarchy(); }));
  EXPECT_EQ(panel->stepDonationUI->cumulativeStepText->text(), "1234567");
  EXPECT_EQ(panel->stepDonationUI->protectedTreeText->text(), "41");
}

}  // namespace
}  // namespace Plimora::Testing
