/*
 * Checks the attendance card made from its registered blueprint: which stamps a day marks, and how
 * the card opens and closes.
 */
#include "plimora/lobby/AttendanceCheckUI.h"

#include <gtest/gtest.h>

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/ui/UIDriver.h"
#include "plimora/lobby/LobbyPanelBlueprints.h"
#include "plimora/ui/UITesting.h"

namespace Plimora {
namespace {

class AttendanceCheckUITest : public UI::Testing::UISceneTest {
 protected:
  void SetUp() override {
    UISceneTest::SetUp();
    // Must precede Blueprints::Get, which looks the card up by its path.
    LobbyPanelBlueprints::Register();
    Load("MiboLobby");
    Engine::GameObject* made = Engine::Instantiate(Engine::Blueprints::Get(AttendanceCheckUI::kBlueprint));
    card = made->GetComponent<AttendanceCheckUI>();
    engine.Frames(1);
  }
  AttendanceCheckUI* card = nullptr;
};

TEST_F(AttendanceCheckUITest, MarksOneStampMoreThanTheDayOfTheRunAndNoneBeforeIt) {
  ASSERT_NE(card, nullptr);
  struct Case {
    int day;
    int marks;
  };
  // The remainder keeps the day's sign: -7 is day 0 of a run, -8 lies before one.
  const Case cases[] = {{-1, 0}, {0, 1}, {3, 4}, {6, 7}, {7, 1}, {13, 7}, {-7, 1}, {-8, 0}};
  // One card serves all rows, so going from day 6 to day 7 also proves that old marks are cleared:
  // seven become one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    card->AttendanceCheck(c.day);
    EXPECT_EQ(card->MarkedCount(), c.marks);
    // The count alone would accept any stamps; this requires the marked ones to be the first in
    // child order.
    for (int i = 0; i < AttendanceCheckUI::kDaysPerRun; ++i)
      EXPECT_EQ(card->dailyCheck->GetChild(i)->gameObject()->activeSelf(), i < c.marks) << "stamp " << i;
  }
}

TEST_F(AttendanceCheckUITest, OpensWithItsCardAndTellsItsOpenerWhenClosed) {
  ASSERT_NE(card, nullptr);
  int closed = 0;
  card->OnClose.Add([&] { ++closed; });
  // The template starts with its card hidden, so the check after Init proves that Init showed it.
  EXPECT_FALSE(card->attendanceUI->activeSelf());
  card->Init(2);
  engine.Frames(1);
  EXPECT_TRUE(card->attendanceUI->activeSelf());
  EXPECT_TRUE(card->_openAni->isOn());
  EXPECT_EQ(card->MarkedCount(), 3);
  // Clicking the real button also tests its link to OnCloseButtonClicked.
  ASSERT_TRUE(Engine::UIDriver::Click(card->attendanceUI->transform()->Find("CloseButton")->gameObject()));
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(card->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora
