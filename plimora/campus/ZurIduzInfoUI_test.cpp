/*
 * Runs the popup against the scripted test backend. Each test signs in, shows a user's popup and
 * waits for it to come up, then reads which view is active, its texts and the group's alpha. The
 * popup ignores calls during its cycle, so a test that shows several users has to let each cycle
 * end first. Recorded requests tell whether a lookup was really sent.
 */
#include "plimora/campus/ZurIduzInfoUI.h"

#include <gtest/gtest.h>

#include <string>

#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/campus/OrganizationManager.h"

namespace Plimora::Network {
namespace {

constexpr const char* kProfileLookupPath = "Organization/GetUserOrgInformation";

// The default profile's colleagues: 2001 working, 2002 in a meeting, 2003 with a closed profile.
class ZurIduzInfoUITest : public NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    LoadSceneWithPopups();
    SignInAndSettle();
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    popup = ZurIduzInfoUI::BuildTemplate(canvas->transform());
  }
  // Shows the user's popup and waits until it is up.
  void ShowAndWait(const std::string& userSeqNo) {
    // The popup is activated only once the lookup is answered, so being active means that its view
    // is already chosen.
    popup->Show(userSeqNo);
    ASSERT_TRUE(TickUntil([&] { return popup->gameObject()->activeSelf(); }));
  }
  Engine::GameObject* Shown() {
    for (Engine::GameObject* view : {popup->_infoObj.get(), popup->_hideObj.get(), popup->_noObj.get(),
                                     popup->_notOrgObj.get()})
      if (view->activeSelf()) return view;
    return nullptr;
  }
  // A cycle takes about 240 frames at 60 a second, so 400 leaves room.
  void RunOut() {
    ASSERT_TRUE(engine.FramesUntil([&] { return popup->CanShowOrgInfo(); }, 400));
  }

  ZurIduzInfoUI* popup = nullptr;
};

TEST_F(ZurIduzInfoUITest, AnOpenProfileShowsNameTeamAndStatusElseItsOtherLooks) {
  struct Case {
    const char* user;
    const char* view;
    const char* name;
    const char* team;
    const char* status;
    int icon;
  };
  // The order matters: the last two users show no profile and so expect icon 2, left over from
  // user 2002.
  const Case cases[] = {
      {"2001", "InfoObj", "김하나", "플랫폼팀", "근무 중", 0},
      {"2002", "InfoObj", "이두리", "연구소", "회의 중", 2},
      {"2003", "HideObj", nullptr, nullptr, nullptr, 2},
      {"9999", "NoObj", nullptr, nullptr, nullptr, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    ShowAndWait(c.user);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->name(), c.view);
    if (c.name) {
      EXPECT_EQ(popup->_realNameText->text(), c.name);
      EXPECT_EQ(popup->_teamNameText->text(), c.team);
      EXPECT_EQ(popup->_statusText->text(), c.status);
    }
    EXPECT_EQ(popup->StatusIconPath(), popup->_statusIcons[static_cast<std::size_t>(c.icon)])
        << "a look without a profile leaves the icon as it was";
    RunOut();
  }
  // User 2001 was found above, so the not-found view here can only come from the refused request.
  backend.Script(kProfileLookupPath, Dev::Reply::HttpError(400, 10999, "refused"));
  ShowAndWait("2001");
  EXPECT_EQ(Shown()->name(), "NoObj");
}

TEST_F(ZurIduzInfoUITest, AViewerWithoutOrganisationIsToldSoWithoutALookup) {
  OrganizationManager::Instance()->SetEmptyInfo();
  // Drops the requests made during sign-in, so the check below sees just what Show sends.
  backend.ClearRecorded();
  ShowAndWait("2001");
  EXPECT_EQ(Shown()->name(), "NotOrgObj");
  EXPECT_TRUE(backend.Requests(kProfileLookupPath).empty());
}

// In for 1 s, held for 2 s, out for 1 s; a tap meanwhile does nothing.
TEST_F(ZurIduzInfoUITest, ThePopupFadesInHoldsAndFadesOutInFourSecondsAndIgnoresTapsMeanwhile) {
  ShowAndWait("2001");
  Engine::CanvasGroup* group = popup->_orgInfo.get();
  // At 60 frames a second, 30 frames are 0.5 s into the fade-in, so alpha is near 0.5. Another 60
  // reach 1.5 s, inside the hold, and 120 more reach 3.5 s, halfway through the fade-out. About 30
  // frames then remain, within the limit of 40 below.
  engine.Frames(30);
  EXPECT_NEAR(group->alpha(), 0.5f, 0.05f);
  engine.Frames(60);
  EXPECT_FLOAT_EQ(group->alpha(), 1);
  backend.ClearRecorded();
  popup->Show("2002");
  engine.Frames(120);
  EXPECT_NEAR(group->alpha(), 0.5f, 0.05f);
  EXPECT_TRUE(backend.Requests(kProfileLookupPath).empty()) << "the tap while it ran";
  EXPECT_FALSE(popup->CanShowOrgInfo());
  ASSERT_TRUE(engine.FramesUntil([&] { return popup->CanShowOrgInfo(); }, 40));
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  ShowAndWait("2002");
  EXPECT_EQ(popup->_realNameText->text(), "이두리") << "free again after the cycle";
}

}  // namespace
}  // namespace Plimora::Network
