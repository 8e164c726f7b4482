#include "plimora/campus/ZurIduz_tp.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "plimora/campus/ZurIduzFloors.h"
#include "plimora/campus/ZurIduzTesting.h"
#include "plimora/ui/DialogPopupUI.h"

namespace Plimora {
namespace {

class ZurIduzTpTest : public Testing::ZurIduzTest {
 protected:
  void MoveTo(ParkArea area) {
    ZurIduz* here = ZurIduz::Current();
    ASSERT_NE(here, nullptr);
    here->MoveToParkArea(area);
    const ParkAreaNames names = ParkAreaNamesOf(area);
    ASSERT_TRUE(InArea(std::string(names.session), std::string(names.scene)));
  }
  static std::vector<UI::DialogPopupUI*> Dialogs() { return Engine::FindObjectsOfType<UI::DialogPopupUI>(); }
};

// The park bot greets on the first arrival at the first floor of a visit, for five seconds, and not
// again on a later return in the same visit; the next visit greets again.
TEST_F(ZurIduzTpTest, TheWelcomeShowsOncePerVisitOnTheFirstFloorForFiveSeconds) {
  PlaceDoor({0, 0, 5})->MoveToZurIduz();
  ASSERT_TRUE(InArea("PARK_OUTSIDE", "NQ_R&D_Outside"));
  engine.Frames(5);
  EXPECT_TRUE(Dialogs().empty()) << "the grounds greet no one";

  MoveTo(ParkArea::F1);
  ASSERT_TRUE(TickUntil([this] { return Dialogs().size() == 1; }));
  const double shown = Engine::Time::time();
  EXPECT_EQ(Dialogs()[0]->_name->text(), "파크리");
  EXPECT_EQ(Dialogs()[0]->_content->text(), "개발자님! R&D Park에 오신 것을 환영합니다");
  ASSERT_TRUE(TickUntil([this] { return Dialogs().empty(); }));
  EXPECT_GE(Engine::Time::time() - shown, ZurIduz_tp::kWelcomeSeconds);
  EXPECT_LT(Engine::Time::time() - shown, ZurIduz_tp::kWelcomeSeconds + 2) << "closed by its own timer";

  MoveTo(ParkArea::F2);
  MoveTo(ParkArea::F1);
  engine.Frames(5);
  EXPECT_TRUE(Dialogs().empty()) << "once per visit";
}

}  // namespace
}  // namespace Plimora
