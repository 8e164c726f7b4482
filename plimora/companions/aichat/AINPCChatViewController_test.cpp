/*
 * Drives the view controller inside a complete pet chat with a simulated device: it turns the
 * device, raises the keyboard and closes the chat, then compares rects, canvas settings and the
 * spacer. SetUp brings each test to an open chat with its greeting in place. The changes take
 * several frames, so the tests tick until a condition holds before they check the rest.
 */
#include "plimora/companions/aichat/AINPCChatViewController.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/input/InputDriver.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/platform/OrientationDriver.h"
#include "plimora/companions/aichat/AINPCPetEvalutionPanel.h"
#include "plimora/companions/aichat/AINPCTesting.h"

namespace Plimora {
namespace {

using State = AINPCPetPanelState;

class AINPCChatViewControllerTest : public Testing::AINPCTest {
 protected:
  void SetUp() override {
    AINPCTest::SetUp();
    PetTalkDataManager::Instance().category = "대나무";
    canvas = OpenCanvas(State::Chat);
    host = canvas->petPanel.get();
    view = host->chatViewController.get();
    ASSERT_TRUE(ReachStep(host, State::Chat));
    chat = Step<AINPCPetChatPanel>(host);
    // The two entries are the spacer and the greeting; checkCreateCell must be clear too, so that
    // no bubble is still in the making.
    ASSERT_TRUE(TickUntil([&] { return chat->chatDataList.size() == 2 && !chat->checkCreateCell; }));
  }
  bool Turned(RotateState to) { return TickUntil([&] { return view->rotateState == to; }); }
  float IslandY() const { return view->islandRect->anchoredPosition().y; }

  Engine::Ref<AINPCCanvas> canvas;
  AINPCPetPanel* host = nullptr;
  AINPCChatViewController* view = nullptr;
  AINPCPetChatPanel* chat = nullptr;
};

TEST_F(AINPCChatViewControllerTest, ThePortraitChatPutsThePetInItsFrameAndPadsTheList) {
  ASSERT_EQ(view->rotateState, RotateState::Landscape);
  Engine::OrientationDriver::Hold(Engine::DeviceOrientation::Portrait);
  // SetPortrait sets this state as its last step, so once it is seen the changes checked below
  // have been made.
  ASSERT_TRUE(Turned(RotateState::Portrait));
  EXPECT_LT(Engine::Screen::width(), Engine::Screen::height());
  EXPECT_EQ(view->nPCViewPort->transform()->parent(), view->islandCover->transform());
  EXPECT_TRUE(view->islandCover->activeSelf());
  EXPECT_EQ(view->canvasScaler->referenceResolution(), (Engine::Vector2{1080, 2340}));
  EXPECT_EQ(view->canvasScaler->matchWidthOrHeight(), 1);
  EXPECT_EQ(view->scrollViewRect->offsetMax().y, -710);
  EXPECT_EQ(IslandY(), -336);
  EXPECT_EQ(chat->chatDataList[0].cellSize, 100) << "the spacer";

  Engine::OrientationDriver::Hold(Engine::DeviceOrientation::LandscapeRight);
  ASSERT_TRUE(Turned(RotateState::Landscape));
  EXPECT_EQ(view->nPCViewPort->transform()->parent(), view->islandRect.get());
  EXPECT_FALSE(view->islandCover->activeSelf());
  EXPECT_EQ(view->canvasScaler->referenceResolution(), (Engine::Vector2{2340, 1080}));
  EXPECT_EQ(view->scrollViewRect->offsetMax(), view->scrollViewMaxRect);
  EXPECT_EQ(view->islandRect->anchoredPosition(), view->islandDefaultRect);
  EXPECT_EQ(chat->chatDataList[0].cellSize, 0);
}

TEST_F(AINPCChatViewControllerTest, TheKeyboardLiftsTheIslandOnlyInLandscapeAndAlwaysShrinksTheList) {
  const float rest = view->islandDefaultRect.y;
  const float bottom = view->scrollViewMinRect.y;
  // The controller truncates the bottom and takes the larger of it and the keyboard's height, so
  // this equality needs a whole, non-negative bottom in the scene.
  ASSERT_TRUE(TickUntil([&] { return view->prevKeyboardHigh == bottom; })) << "the first frame sets the list's bottom";
  EXPECT_EQ(IslandY(), rest);

  auto keyboard = Engine::TouchScreenKeyboard::Open("");
  Engine::InputDriver::SetKeyboardHeight(400);
  ASSERT_TRUE(TickUntil([&] { return view->scrollViewRect->offsetMin().y > bottom; }));
  EXPECT_FLOAT_EQ(view->scrollViewRect->offsetMin().y, static_cast<float>(view->ratio * 400));
  ASSERT_TRUE(TickUntil([&] { return std::abs(IslandY() - -228) <= 0.05f; })) << "up: the island glides up";
  keyboard->SetActive(false);
  // A tolerance of 5 units ends the wait before the glide itself stops at 0.05, so the turn below
  // comes in the middle of the motion.
  ASSERT_TRUE(TickUntil([&] { return std::abs(IslandY() - rest) <= 5; })) << "down: back where it rests";
  EXPECT_EQ(view->scrollViewRect->offsetMin().y, bottom);

  // Turned while the island still glides: the portrait place holds.
  Engine::OrientationDriver::Hold(Engine::DeviceOrientation::Portrait);
  ASSERT_TRUE(Turned(RotateState::Portrait));
  keyboard->SetActive(true);
  ASSERT_TRUE(TickUntil([&] { return view->scrollViewRect->offsetMin().y > bottom; }));
  // Thirty frames give a glide that had survived the turn, or one started by the keyboard, time to
  // move the island off -336.
  engine.Frames(30);
  EXPECT_EQ(IslandY(), -336) << "in portrait the island stays";
}

TEST_F(AINPCChatViewControllerTest, LeavingTheChatTurnsToLandscapeBeforeTheRatingShows) {
  Engine::OrientationDriver::Hold(Engine::DeviceOrientation::Portrait);
  ASSERT_TRUE(Turned(RotateState::Portrait));
  // The turn now takes five frames, so a rating panel shown without waiting for it would appear on
  // a portrait screen and fail the check.
  Engine::OrientationDriver::SetTurnFrames(5);
  chat->closeBtn->onClick.Invoke();
  auto* rating = Step<AINPCPetEvalutionPanel>(host);
  ASSERT_TRUE(TickUntil([&] { return rating->gameObject()->activeSelf(); }));
  EXPECT_GT(Engine::Screen::width(), Engine::Screen::height()) << "turned before the rating showed";
  EXPECT_EQ(view->rotateState, RotateState::Landscape);
}

}  // namespace
}  // namespace Plimora
