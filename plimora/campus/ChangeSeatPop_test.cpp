/*
 * Runs seat-change popups against the dev backend with two employees: the client under test is
 * signed in as 1001, while 1002 acts through posts made with its own token. A request or a push
 * goes in, the popup is found in the scene by component, its buttons are invoked by name, and the
 * result is read from the recorded backend requests and the reloaded own record. Answers arrive
 * over ticks, so the tests wait with TickUntil before they look.
 */
#include "plimora/campus/ChangeSeatPop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/campus/ChangeSeatCanvas.h"
#include "plimora/core/CloudServicesManager.h"
#include "plimora/core/PushTesting.h"
#include "plimora/ui/BundleTesting.h"

namespace Plimora {
namespace {

using Network::NetworkManager;

// The developers 1001 and 1002 as employees at desks 1 and 2 of floor 3, module 4, through the
// dev backend's organisation service; the popups come from the shipped template.
class ChangeSeatPopTest : public Network::NetworkManagerTest {
 protected:
  // The base goes first because `backend` and the sign-in helpers are inherited from it. After
  // this 1001 sits at desk 1 and 1002 at desk 2, the numbers the seat texts and swaps below count
  // on.
  void SetUp() override {
    NetworkManagerTest::SetUp();
    ChangeSeatPop::RegisterTemplate();
    ChangeSeatCanvas::RegisterPushes();
    bundle = UI::Testing::LoadDefaultBundle();
    LoadSceneWithPopups();
    SignInAndSettle();
    CloudServicesManager::Instance()->Initialize();
    other = backend.TEST_IssueToken(1002);
    Hire("1001", "개발자", "1");
    Hire("1002", "개발자2", "2");
  }
  // Returns void because a gtest ASSERT may stand only in a void function. Floor 3 and module 4
  // are fixed, so two employees differ just by desk; both are hired with 1002's token.
  void Hire(const std::string& user, const std::string& name, const std::string& seat) {
    ASSERT_TRUE(HireEmployee(other, user, name, "3", "4", seat));
  }
  // A push of that type, delivered from the push service's own thread.
  void Push(const char* type) {
    // The counter makes every id new, for example "seat-0914-1" and then "seat-0915-2", so no two
    // pushes of a test share one.
    Testing::DeliverPushSentNow(type, std::string("seat-") + type + "-" + std::to_string(++pushes));
    // An empty queue says the push was taken, not that its popup is there; callers wait for the
    // popup themselves.
    EXPECT_TRUE(TickUntil([] { return CloudServicesManager::Instance()->PendingMessageCount() == 0; }));
  }
  // The seat-change popups made and not yet destroyed.
  static std::vector<ChangeSeatPop*> Popups() {
    std::vector<ChangeSeatPop*> out;
    // Passing true finds inactive popups too, so one still waiting for its requester lookup is
    // already counted. A root gives at most one entry, however many popups lie below it.
    for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
      if (auto* pop = root->GetComponentInChildren<ChangeSeatPop>(true))
        out.push_back(pop);
    return out;
  }
  static void Click(ChangeSeatPop* pop, const char* button) {
    // Inactive buttons are searched as well and the event is invoked directly, without a raycast.
    // A name that matches nothing does nothing, which shows only in the missing effect.
    for (Engine::Button* b : pop->GetComponentsInChildren<Engine::Button>(true))
      if (b->gameObject()->name() == button) b->onClick.Invoke();
  }
  std::string OwnSeat() {
    const auto& own = OrganizationManager::Instance()->MyInfo();
    // "none" equals no desk number, so a wait for a seat cannot end before a record is loaded.
    return own ? own->officeSeatInformation.officeSeatNo : "none";
  }

  std::shared_ptr<Engine::AssetBundle> bundle;
  std::string other;
  int pushes = 0;
};

TEST_F(ChangeSeatPopTest, AReceivedRequestIsShownAndAcceptingItSwapsTheSeats) {
  ASSERT_TRUE(PostAs(other, "Organization/RequestEmployeeSeatChange",
                     {{"targetOfficeFloorNo", "3"}, {"targetOfficeModuleNo", "4"}, {"targetOfficeSeatNo", "1"}}));
  // The own record is loaded before the push, as the popup is to name the user's own seat beside
  // the requester's.
  OrganizationManager::Instance()->GetMyOrganizationInfo();
  ASSERT_TRUE(TickUntil([] { return OrganizationManager::Instance()->HasOrg(); }));
  Push("0913");
  // The popup exists before the lookup has answered, so its count alone is not enough: the texts
  // are checked once the requester's record is in.
  ASSERT_TRUE(TickUntil([&] { return Popups().size() == 1 && Popups()[0]->PushUserInfo().has_value(); }));
  ChangeSeatPop* pop = Popups()[0];
  EXPECT_EQ(pop->_titleText->text(), "개발자2 님이\n자리 맞바꾸기를 요청했습니다");
  EXPECT_EQ(pop->_mySeatNo->text(), "3층 4모듈 1번");
  EXPECT_EQ(pop->_targetSeatNo->text(), "3층 4모듈 2번");
  EXPECT_EQ(pop->_targetName->text(), "개발자2님 자리");
  EXPECT_TRUE(pop->_popupChangeRequest->activeSelf());

  Click(pop, "AcceptButton");
  ASSERT_TRUE(TickUntil([&] { return OwnSeat() == "2"; })) << "the own record reloads with the new seat";
  EXPECT_TRUE(Popups().empty());
  // userSeqNo names the requester, 1002, not the employee who answers.
  EXPECT_EQ(backend.LastRequest("Organization/SetEmployeeSeatAcceptYn")->form,
            (Dev::NameValues{{"userSeqNo", "1002"}, {"acceptYn", "Y"}}));
  EXPECT_FALSE(PostAs(other, "Organization/SetEmployeeSeatAcceptYn", {{"userSeqNo", "1001"}, {"acceptYn", "Y"}}))
      << "the answered request is gone";
}

TEST_F(ChangeSeatPopTest, ADeclinedRequestLeavesTheSeatsAndNoRequestOpensNoPopup) {
  // Asked with no request pending. The wait sees the call reach the backend and SettleRequests
  // lets its answer be handled; without both, the empty list would prove nothing.
  Client().GetEmployeeSeatChange();
  ASSERT_TRUE(TickUntil([&] { return backend.LastRequest("Organization/GetEmployeeSeatChange").has_value(); }));
  SettleRequests();
  EXPECT_TRUE(Popups().empty());

  ASSERT_TRUE(PostAs(other, "Organization/RequestEmployeeSeatChange",
                     {{"targetOfficeFloorNo", "3"}, {"targetOfficeModuleNo", "4"}, {"targetOfficeSeatNo", "1"}}));
  Client().GetEmployeeSeatChange();
  ASSERT_TRUE(TickUntil([&] { return Popups().size() == 1 && Popups()[0]->PushUserInfo().has_value(); }));
  Click(Popups()[0], "DeclineButton");
  ASSERT_TRUE(TickUntil([&] { return backend.LastRequest("Organization/SetEmployeeSeatAcceptYn").has_value(); }));
  SettleRequests();
  EXPECT_EQ(backend.LastRequest("Organization/SetEmployeeSeatAcceptYn")->Field("acceptYn"), "N");
  // This test asks for the own record only here; the wait holds until a record with desk 1 is in.
  OrganizationManager::Instance()->GetMyOrganizationInfo();
  ASSERT_TRUE(TickUntil([&] { return OwnSeat() == "1"; }));
}

// No seat change is posted here: the push type alone selects the message.
TEST_F(ChangeSeatPopTest, TheAnswerToTheOwnRequestArrivesAsItsMessage) {
  struct Case {
    const char* push;
    const char* text;
  };
  const Case cases[] = {{"0914", ChangeSeatPop::kAcceptedText}, {"0915", ChangeSeatPop::kDeclinedText}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.push);
    Push(c.push);
    ASSERT_TRUE(TickUntil([&] { return Popups().size() == 1; }));
    ChangeSeatPop* pop = Popups()[0];
    EXPECT_TRUE(pop->_popupMessage->activeSelf());
    EXPECT_FALSE(pop->_popupChangeRequest->activeSelf());
    EXPECT_EQ(pop->_popupMessageText->text(), c.text);
    Click(pop, "ConfirmButton");
    // The closed popup gets two frames to go. The next pass waits for exactly one popup, so a
    // leftover would be taken for the new one.
    engine.Frames(2);
    EXPECT_TRUE(Popups().empty());
  }
}

// A refused request hands the server's code on as text.
TEST_F(ChangeSeatPopTest, ARequestWhileAnotherIsPendingIsRefusedWithItsCode) {
  ASSERT_TRUE(PostAs(other, "Organization/RequestEmployeeSeatChange",
                     {{"targetOfficeFloorNo", "3"}, {"targetOfficeModuleNo", "4"}, {"targetOfficeSeatNo", "1"}}));
  std::vector<std::string> codes;
  int accepted = 0;
  Client().RequestEmployeeSeatChange("3", "4", "7", [&] { ++accepted; },
                                     [&](const std::string& code) { codes.push_back(code); });
  // Either outcome ends the wait, so a request wrongly accepted fails at the comparison below
  // instead of running into the timeout. The callbacks hold references to this test's locals,
  // which must outlive them.
  ASSERT_TRUE(TickUntil([&] { return !codes.empty() || accepted > 0; }));
  EXPECT_EQ(codes, std::vector<std::string>{"12201"});
  bool declined = false;
  // Declining 1002's request ends the pending state that blocked the user's own; the same request
  // for desk 7 is then repeated.
  Client().SetEmployeeSeatAcceptYn("1002", "N", [&] { declined = true; });
  ASSERT_TRUE(TickUntil([&] { return declined; }));
  // No failure callback is given: a refusal would leave `accepted` at 0 and the wait below would
  // run out.
  Client().RequestEmployeeSeatChange("3", "4", "7", [&] { ++accepted; }, {});
  ASSERT_TRUE(TickUntil([&] { return accepted == 1; })) << "an empty desk is taken at once";
  OrganizationManager::Instance()->GetMyOrganizationInfo();
  ASSERT_TRUE(TickUntil([&] { return OwnSeat() == "7"; }));
}

// Needs no fixture, since GetSeatName is static and works on its three strings alone.
TEST(ChangeSeatPopNames, ASeatIsNamedByFloorModuleAndDeskOrAsTheBusinessCentre) {
  struct Case {
    const char* floor;
    const char* module;
    const char* seat;
    const char* name;
  };
  // Floor "900" with module "2" shows that floor and module must both match for the business
  // centre; the empty module in the last row empties the whole name.
  const Case cases[] = {{"3", "4", "12", "3층 4모듈 12번"},
                        {"900", "1", "5", "비즈니스 센터\n5번"},
                        {"900", "2", "5", "900층 2모듈 5번"},
                        {"3", "", "12", ""}};
  for (const Case& c : cases) EXPECT_EQ(ChangeSeatPop::GetSeatName(c.floor, c.module, c.seat), c.name);
}

}  // namespace
}  // namespace Plimora
