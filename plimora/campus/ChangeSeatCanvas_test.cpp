/*
 * Plays whole seat changes between the scene and a development backend. The user is 1001 at desk 1
 * of floor 2, module 1, and the colleague 1002 sits at desk 2. A test walks to a desk, opens its
 * popup, confirms, and then waits for the backend's seats or the scene's desks to change, since
 * replies and pushes take several ticks. Seats are written floor/module/seat, so "2/1/7" is desk 7
 * of the own module.
 */
#include "plimora/campus/ChangeSeatCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/UIDriver.h"
#include "plimora/campus/ChangeSeatBtn.h"
#include "plimora/campus/ZurIduzDeskBtns.h"
#include "plimora/campus/ZurIduzDeskTesting.h"
#include "plimora/campus/ZurIduzInteractionBtnGroup.h"

namespace Plimora {
namespace {

class ChangeSeatCanvasTest : public Testing::ZurIduzDeskTest {
 protected:
  static ChangeSeatCanvas* Seats() { return ChangeSeatCanvas::Instance(); }
  // The seat change offered in the HUD's desk bar at the desk's chair.
  bool AskForSeat(ZurIduzDesk* desk) {
    // The bar's button is clicked only once the player has reached the chair; false tells the
    // caller that the walk or the click failed.
    if (!WalkUpTo(desk)) return false;
    return Engine::UIDriver::Click(ZurIduzInteractionBtnGroup::Instance()->DeskBtn()->_seatChangeBtn->gameObject());
  }
  // Asks for the state in the hierarchy, so a popup under a hidden parent does not count as open.
  static bool Open(const Engine::Ref<ChangeSeatPop>& pop) { return pop && pop->gameObject()->activeInHierarchy(); }
  // Finds the button by the name the canvas gives it. Without such a button nothing happens, and
  // the caller's next wait fails.
  static void Confirm(ChangeSeatPop* pop) {
    for (Engine::Button* button : pop->GetComponentsInChildren<Engine::Button>(true))
      if (button->gameObject()->name() == "SendRequestButton") button->onClick.Invoke();
  }
  std::size_t SeatRequests() const { return backend.Requests("Organization/RequestEmployeeSeatChange").size(); }
  // The popups made from the template, not yet destroyed.
  static std::vector<ChangeSeatPop*> MadePopups() {
    // Takes at most one popup from each root object of the active scene, hidden ones included.
    std::vector<ChangeSeatPop*> out;
    for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
      if (auto* pop = root->GetComponentInChildren<ChangeSeatPop>(true)) out.push_back(pop);
    return out;
  }
};

// The colleague's answer arrives by push: the own seat reloads, the workspace's desks are filled
// again and the answer is shown.
TEST_F(ChangeSeatCanvasTest, AColleaguesDeskIsAskedForAndTheAcceptedSwapRefreshesTheDesks) {
  ASSERT_TRUE(AskForSeat(Desk(2)));
  ChangeSeatPop* pop = Seats()->_sendRequestPop.get();
  ASSERT_TRUE(Open(Seats()->_sendRequestPop));
  EXPECT_FALSE(Open(Seats()->_emptySeatPop));
  EXPECT_EQ(Seats()->SelectEmployeeInfo(), Desk(2));
  EXPECT_EQ(pop->_titleText->text(), "자리 맞바꾸기") << "the template's own title";
  EXPECT_EQ(pop->_mySeatNo->text(), "2층 1모듈 1번");
  EXPECT_EQ(pop->_targetSeatNo->text(), "2층 1모듈 2번");
  // The popup escapes names before showing them, so the expected text has to be escaped as well.
  EXPECT_EQ(pop->_targetName->text(), Engine::RichTextMarkup::Escape(kDesigner) + "님 자리");

  Confirm(pop);
  EXPECT_FALSE(Open(Seats()->_sendRequestPop));
  ASSERT_TRUE(TickUntil([&] { return SeatRequests() == 1; }));
  EXPECT_EQ(backend.LastRequest("Organization/RequestEmployeeSeatChange")->form,
            (Dev::NameValues{{"targetOfficeFloorNo", "2"}, {"targetOfficeModuleNo", "1"}, {"targetOfficeSeatNo", "2"}}));
  // Lets the request finish first; checked earlier, the unchanged seat would prove nothing.
  SettleRequests();
  EXPECT_EQ(SeatedAt(2), "1002") << "asked, not yet answered";

  // The colleague accepts on the backend, naming 1001 as the one who asked. The app learns of it
  // only through the push that follows.
  ASSERT_TRUE(PostAs(other, "Organization/SetEmployeeSeatAcceptYn", {{"userSeqNo", "1001"}, {"acceptYn", "Y"}}));
  Push("0914");
  // Both sides of the swap have to show: the user at desk 2 and the colleague at desk 1.
  ASSERT_TRUE(TickUntil([&] { return OwnSeat() == "2/1/2" && SeatedAt(2) == "1001" && SeatedAt(1) == "1002"; }));
  ASSERT_EQ(MadePopups().size(), 1u);
  EXPECT_EQ(MadePopups()[0]->_popupMessageText->text(), ChangeSeatPop::kAcceptedText);
}

TEST_F(ChangeSeatCanvasTest, AnEmptyDeskIsTakenAtOnceThroughTheEmptySeatPopup) {
  ASSERT_TRUE(AskForSeat(Desk(7)));
  ChangeSeatPop* pop = Seats()->_emptySeatPop.get();
  ASSERT_TRUE(Open(Seats()->_emptySeatPop));
  EXPECT_EQ(pop->_titleText->text(),
            "7번 님이 아직 Wendle에 가입하지 않았습니다\n별도의 승인과정 없이 자리 맞바꾸기가 가능합니다");
  EXPECT_EQ(pop->_targetName->text(), "7번 자리");
  EXPECT_EQ(pop->_targetSeatNo->text(), "2층 1모듈 7번");
  Confirm(pop);
  // Nobody sat at desk 7, so desk 1 is left empty instead of getting a new occupant.
  ASSERT_TRUE(TickUntil([&] { return SeatedAt(7) == "1001" && SeatedAt(1).empty(); }));
  EXPECT_EQ(OwnSeat(), "2/1/7");
}

// Taking a desk of another workspace: the desks refreshed are those of the new seat.
TEST_F(ChangeSeatCanvasTest, AnEmptyDeskOfAnotherWorkspaceShowsTheUserOnceTaken) {
  auto* across = dynamic_cast<ZurIduzWorkSpace*>(Module("M3WorkSpace"));
  ASSERT_NE(across, nullptr);
  across->AssignOfficeSeatInfo();
  // Before the list arrives, a desk without an occupant may only be unfilled. Waiting makes the
  // emptiness asserted below a fact about the seat.
  ASSERT_TRUE(TickUntil([&] { return across->UserList().has_value(); }));
  ZurIduzDesk* target = nullptr;
  for (const Engine::Ref<ZurIduzDesk>& desk : across->_desks)
    if (desk && desk->IDX() == 4) target = desk.get();
  ASSERT_TRUE(target && !target->UserInfo());
  ASSERT_TRUE(AskForSeat(target));
  Confirm(Seats()->_emptySeatPop.get());
  // Watches the desk in the scene, not the backend: it fills only if the refresh reached the new
  // seat's workspace and not the one just left.
  ASSERT_TRUE(TickUntil([&] { return target->UserInfo() && target->UserInfo()->userInformation.userSeqNo == "1001"; }));
  EXPECT_EQ(OwnSeat(), "2/3/4");
}

// A colleague who has not joined yet is told of by the backend's "10101": the empty-seat popup for
// the same desk, whose confirm swaps without approval.
TEST_F(ChangeSeatCanvasTest, ADeskWhoseEmployeeHasNotJoinedSwapsThroughTheEmptySeatPopup) {
  ASSERT_TRUE(WalkUpTo(Desk(5)));
  ASSERT_TRUE(Desk(5)->ChangeSeatBtn()->IsShown());
  Desk(5)->ChangeSeatBtn()->OnChangeSeatMenu();  // the desk's own button, beside the bar's
  // The desk has an occupant, so the request popup comes first; that the employee has not joined
  // is known only from the refusal.
  ASSERT_TRUE(Open(Seats()->_sendRequestPop));
  Confirm(Seats()->_sendRequestPop.get());
  ASSERT_TRUE(TickUntil([&] { return Open(Seats()->_emptySeatPop); }));
  EXPECT_EQ(Seats()->_emptySeatPop->_titleText->text(),
            "박세나번 님이 아직 Wendle에 가입하지 않았습니다\n별도의 승인과정 없이 자리 맞바꾸기가 가능합니다");
  EXPECT_EQ(Seats()->_emptySeatPop->_targetName->text(), "박세나님 자리");
  // The refusal alone moves nobody; the swap needs the second confirm.
  EXPECT_EQ(SeatedAt(5), "2003");
  Confirm(Seats()->_emptySeatPop.get());
  ASSERT_TRUE(TickUntil([&] { return SeatedAt(5) == "1001" && SeatedAt(1) == "2003"; }));
}

// Every refusal but "10101" opens the pending-request popup for the desk.
TEST_F(ChangeSeatCanvasTest, AnyOtherRefusalShowsThatARequestIsPending) {
  // The colleague asks for the user's desk first: the backend refuses with its pending code.
  ASSERT_TRUE(PostAs(other, "Organization/RequestEmployeeSeatChange",
                     {{"targetOfficeFloorNo", "2"}, {"targetOfficeModuleNo", "1"}, {"targetOfficeSeatNo", "1"}}));
  // The first round gets the backend's own refusal, the second a scripted 10100, so the popup is
  // shown not to hang on a single reply.
  const char* refusals[] = {"real", "scripted"};
  for (const char* refusal : refusals) {
    SCOPED_TRACE(refusal);
    if (std::string(refusal) == "scripted")
      backend.Script("Organization/RequestEmployeeSeatChange", Dev::Reply::Envelope(10100, "refused"));
    // Counting from here ties the wait to this round's request and not to an earlier one.
    const std::size_t before = SeatRequests();
    ASSERT_TRUE(AskForSeat(Desk(2)));
    Confirm(Seats()->_sendRequestPop.get());
    ASSERT_TRUE(TickUntil([&] { return SeatRequests() == before + 1 && Open(Seats()->_requestingPop); }));
    EXPECT_EQ(Seats()->_requestingPop->_titleText->text(),
              Engine::RichTextMarkup::Escape(kDesigner) + " 님이 자리 맞바꾸기 신청 중입니다\n자리 맞바꾸기를 요청할 수 없습니다");
    EXPECT_FALSE(Open(Seats()->_emptySeatPop));
    // Left open, the popup would satisfy the second round's wait before its reply had come.
    Seats()->_requestingPop->Dismiss();
    // The player leaves the chair so that the next round arrives at it anew.
    ASSERT_TRUE(WalkAway());
  }
  EXPECT_EQ(SeatedAt(2), "1002");
}

TEST_F(ChangeSeatCanvasTest, ADeclinedAnswerShowsOnlyItsMessage) {
  // Both counts are taken before the push, so that any reload it caused would show as a
  // difference.
  const std::size_t reloads = backend.Requests("Organization/GetUserOrgInformation").size();
  const std::size_t seatLists = backend.Requests("Organization/GetOfficeSeatEmployeeList").size();
  Push("0915");
  ASSERT_TRUE(TickUntil([] { return MadePopups().size() == 1; }));
  EXPECT_EQ(MadePopups()[0]->_popupMessageText->text(), ChangeSeatPop::kDeclinedText);
  // Gives a wrongly started request time to reach the backend before the counts are compared.
  SettleRequests();
  EXPECT_EQ(backend.Requests("Organization/GetUserOrgInformation").size(), reloads);
  EXPECT_EQ(backend.Requests("Organization/GetOfficeSeatEmployeeList").size(), seatLists);
}

}  // namespace
}  // namespace Plimora
