/*
 * Checks the digit board in two parts: DigitsFor alone over a table of totals, and a six-slot
 * board in the town scene fed by a scripted backend. The scene test starts with the fetch the
 * board makes itself, then fetches through the shared data manager and reads which pieces are
 * active. That manager lives for the whole run, so SetUp clears its stored totals to keep an
 * earlier test's result out.
 */
#include "plimora/world/StepNumberController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/net/WebRequest.h"
#include "plimora/world/MiboTownTesting.h"
#include "plimora/world/StepDonationDataManager.h"

namespace Plimora {
namespace {

using Testing::Reply;

TEST(StepNumberControllerDigits, RoundsHalvesToEvenPadsAndHoldsWhatFits) {
  // With six slots, 1234.5 goes down to the even 1234 and 1235.5 up to 1236. 999999.5 rounds to
  // 1000000, which has seven digits, so the board stays at 999999.
  const struct Case {
    double total;
    const char* shows;
  } cases[] = {
      {1234, "001234"},      {1234.5, "001234"},     {1235.5, "001236"},    {0, "000000"},
      {999999, "999999"},    {999999.5, "999999"},   {1234567, "999999"},   {1e30, "999999"},
      {-3, "000000"},        {std::nan(""), "000000"},
  };
  for (const Case& c : cases) {
    // Adds the total to a failure message, since all cases share one expectation.
    SCOPED_TRACE(c.total);
    EXPECT_EQ(StepNumberController::DigitsFor(c.total, 6), c.shows);
  }
}

// A board of six slots, twenty digit pieces each, on the floor of the town scene.
class StepNumberControllerTest : public Testing::MiboTownTest {
 protected:
  void SetUp() override {
    MiboTownTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(SignIn());
    StepDonationDataManager::Instance().StepData.reset();
  }
  void TearDown() override {
    // Drains the requests before the backend stops, so that none is left without an answer.
    EXPECT_TRUE(FramesUntilReply([] { return Engine::WebRequest::TEST_InFlight() == 0; }));
    backend.Stop();
    MiboTownTest::TearDown();
  }
  // Scripts a successful reply for the totals request; of its fields the board uses only
  // totalSteps.
  void Totals(double steps) {
    backend.Script("Devuru/TotalSteps", Reply::Envelope(200, "ok", {{"date", "2026-12-28"}, {"formatVersion", "1"},
                                                                    {"totalSteps", steps}, {"treeCount", 3},
                                                                    {"treeCountDouble", 3.2}}));
  }
  StepNumberController* BuildBoard() {
    StepNumberController* made = nullptr;
    // The callback writes made through a reference, so the pointer is valid only after Load has
    // run it.
    Load("MiboTown", [&] {
      Engine::GameObject* board = Engine::GameObject::Create("StepBoard");
      made = board->AddComponent<StepNumberController>();
      for (int s = 0; s < 6; ++s) {
        Engine::GameObject* slot = Engine::GameObject::Create("Slot" + std::to_string(s), board->transform());
        for (int c = 0; c < 20; ++c) Engine::GameObject::Create("Piece" + std::to_string(c), slot->transform());
        made->numberList.emplace_back(slot);
      }
    });
    return made;
  }
  // The digits the pieces draw; "?" for a slot that draws no single digit.
  static std::string Shown(const StepNumberController* board) {
    std::string out;
    for (const auto& slot : board->numberList) {
      std::string lit;
      Engine::Transform* root = slot->transform();
      for (int c = 0; c < root->childCount(); ++c)
        if (root->GetChild(c)->gameObject()->activeSelf()) lit += std::to_string(c) + ",";
      int d = -1;
      // The whole list of lit pieces has to match: digit 3 needs exactly "6,7,", so a wrong pair
      // or a third piece leaves d at -1.
      for (int digit = 0; digit < 10; ++digit)
        if (lit == std::to_string(2 * digit) + "," + std::to_string(2 * digit + 1) + ",") d = digit;
      out += d < 0 ? "?" : std::to_string(d);
    }
    return out;
  }
};

TEST_F(StepNumberControllerTest, FetchesOnItsFirstFrameFollowsLaterFetchesAndKeepsItsDigitsOnAFailure) {
  // Scripted before the board exists, because the board sends its request on its first frame.
  Totals(1234);
  StepNumberController* board = BuildBoard();
  ASSERT_TRUE(FramesUntilReply([&] { return Shown(board) == "001234"; })) << Shown(board);

  Totals(1235.5);
  // The task is kept so its completion can be awaited. Getstep tells the listeners before it
  // returns, so a completed task means the board has already been updated.
  auto later = StepDonationDataManager::Instance().Getstep();
  ASSERT_TRUE(FramesUntilReply([&] { return later.IsCompleted(); }));
  EXPECT_EQ(Shown(board), "001236");

  // A failure empties StepData and still tells the listeners; SetStep then returns early on the
  // missing value.
  backend.Script("Devuru/TotalSteps", Reply::Envelope(500, "down"));
  auto failed = StepDonationDataManager::Instance().Getstep();
  ASSERT_TRUE(FramesUntilReply([&] { return failed.IsCompleted(); }));
  EXPECT_FALSE(failed.Result().has_value());
  EXPECT_FALSE(StepDonationDataManager::Instance().StepData.has_value());
  EXPECT_EQ(Shown(board), "001236") << "a failed fetch leaves the board as it was";

  Engine::Destroy(board->gameObject());
  // Runs a frame so that the destruction takes effect and OnDestroy removes the listener before
  // the next fetch.
  engine.Frames(1);
  Totals(42);
  auto afterBoard = StepDonationDataManager::Instance().Getstep();
  ASSERT_TRUE(FramesUntilReply([&] { return afterBoard.IsCompleted(); })) << "a gone board is no longer told";
}

}  // namespace
}  // namespace Plimora
