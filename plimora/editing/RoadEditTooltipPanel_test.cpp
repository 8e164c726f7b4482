/*
 * Checks that the road guide can be paged to its end and appears once per user. The tests open it
 * by changing tabs, press its buttons through UIDriver and then look at both the panel and the
 * stored key.
 */
#include <gtest/gtest.h>

#include "engine/store/PlayerPrefs.h"
#include "engine/ui/UIDriver.h"
#include "plimora/editing/TownDecorateTesting.h"

namespace Plimora::Testing {
namespace {

using Codes = TownItemCategoryCodes;

class RoadEditTooltipPanelTest : public TownDecorateTest {
 protected:
  void SetUp() override {
    TownDecorateTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(StartSession());
  }
  int ShownPage() const {
    int shown = -1;
    // -1 means no page is shown and -2 more than one, so a match with an index also proves that
    // the other pages are hidden.
    for (std::size_t i = 0; i < Tooltip()->tooltipPanel.size(); ++i)
      if (Tooltip()->tooltipPanel[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
    return shown;
  }
  // Leaving the road tab and coming back opens the guide again.
  void VisitRoadTab() {
    ChooseTab(Codes::Prop);
    ChooseTab(Codes::Road);
  }
  void BecomeUser(int userSeqNo) {
    Network::UserData& user = Network::MiboNetworkManager::Instance().GetUserData();
    // Copies the current sign-in and changes only the number, which is what TooltipKey reads; a
    // session must already be signed in.
    Network::ResSignIn info = *user.signInInfo();
    info.userInfo.userSeqNo = userSeqNo;
    user.SetSignInV2Info(info);
  }
};

TEST_F(RoadEditTooltipPanelTest, TheGuidePagesOnAndItsLastNextConfirms) {
  VisitRoadTab();
  ASSERT_TRUE(Tooltip()->gameObject()->activeSelf());
  const int pages = static_cast<int>(Tooltip()->tooltipPanel.size());
  ASSERT_GE(pages, 2);
  for (int page = 0; page < pages; ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(ShownPage(), page);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("RoadTooltip_1001"));
    ASSERT_TRUE(Engine::UIDriver::Click(Tooltip()->_nextButton->gameObject()));
    engine.Frames(1);
  }
  // The last click closes the panel without moving on: with 3 pages the index stays at 2.
  EXPECT_EQ(Tooltip()->PanelIndex(), pages - 1);
  EXPECT_FALSE(Tooltip()->gameObject()->activeSelf());
  EXPECT_EQ(Engine::PlayerPrefs::GetString("RoadTooltip_1001"), "Y");
}

TEST_F(RoadEditTooltipPanelTest, EachUserOnTheDeviceSeesTheGuideOnce) {
  VisitRoadTab();
  ASSERT_TRUE(Engine::UIDriver::Click(Tooltip()->_closeButton->gameObject()));
  engine.Frames(1);
  EXPECT_FALSE(Tooltip()->gameObject()->activeSelf());
  // The key is in the store itself, not only in memory.
  Engine::PlayerPrefs::Close();
  // Reopened from the same folder, so the key that keeps the guide closed next must come from the
  // saved store.
  ASSERT_TRUE(Engine::PlayerPrefs::Open(folder.path()).ok());
  VisitRoadTab();
  EXPECT_FALSE(Tooltip()->gameObject()->activeSelf());

  // A new number gives a new key, RoadTooltip_1002, so the guide opens although user 1001 has
  // closed it.
  BecomeUser(1002);
  VisitRoadTab();
  ASSERT_TRUE(Tooltip()->gameObject()->activeSelf());
  EXPECT_EQ(ShownPage(), 0);
  ASSERT_TRUE(Engine::UIDriver::Click(Tooltip()->_confirmButton->gameObject()));
  engine.Frames(1);
  EXPECT_EQ(Engine::PlayerPrefs::GetString("RoadTooltip_1002"), "Y");
  VisitRoadTab();
  EXPECT_FALSE(Tooltip()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora::Testing
