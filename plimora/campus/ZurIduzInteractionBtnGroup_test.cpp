#include "plimora/campus/ZurIduzInteractionBtnGroup.h"

#include <gtest/gtest.h>

#include "engine/store/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "plimora/avatar/ControllerManager.h"
#include "plimora/campus/ZurIduzOutside.h"
#include "plimora/campus/ZurIduzTesting.h"
#include "plimora/core/Client.h"

namespace Plimora {
namespace {

class ZurIduzInteractionBtnGroupTest : public Testing::ZurIduzTest {
 protected:
  ZurIduzInteractionBtnGroup* EnterCampus() {
    PlaceDoor({0, 0, 5})->MoveToZurIduz();
    EXPECT_TRUE(InArea("PARK_OUTSIDE", "NQ_R&D_Outside"));
    return ZurIduzInteractionBtnGroup::Instance();
  }
  static Engine::Vector2 ExitAt(const ZurIduzInteractionBtnGroup& group) {
    return group.exitButton->GetComponent<Engine::RectTransform>()->anchoredPosition();
  }
};

// The campus canvas's row lays its exit button and padding out by the stored layout when it is made.
TEST_F(ZurIduzInteractionBtnGroupTest, TheExitButtonAndTheRowFollowTheControllerLayout) {
  const struct Case {
    int layout;
    Engine::Vector2 exit;
    int padding;
  } cases[] = {{0, {-170, 249}, 443}, {1, {-170, 383}, 443}, {2, {-170, 405}, 443}, {3, {-170, 450}, 166}};
  Engine::PlayerPrefs::SetInt(ControllerManager::kControllerTypeKey, 3);
  ZurIduzInteractionBtnGroup* group = EnterCampus();
  ASSERT_TRUE(group && group->exitButton && group->_interactionBtnRoot);
  EXPECT_EQ(ExitAt(*group), Engine::Vector2(-170, 450)) << "laid out as it is made";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    Engine::PlayerPrefs::SetInt(ControllerManager::kControllerTypeKey, c.layout);
    group->RefreshButtonPosition();
    EXPECT_EQ(ExitAt(*group), c.exit);
    EXPECT_EQ(group->_interactionBtnRoot->padding().right, c.padding);
  }
}

TEST_F(ZurIduzInteractionBtnGroupTest, AButtonShownAgainKeepsOnlyTheLastAction) {
  ZurIduzInteractionBtnGroup* group = EnterCampus();
  ASSERT_TRUE(group && group->_sitBtn);
  std::string ran;
  ZurIduzInteractionBtnGroup::ShowBtn(group->_sitBtn.get(), [&] { ran += "first "; });
  ZurIduzInteractionBtnGroup::ShowBtn(group->_sitBtn.get(), [&] { ran += "second"; });
  group->_sitBtn->onClick.Invoke();
  EXPECT_EQ(ran, "second");
  ZurIduzInteractionBtnGroup::HideBtn(group->_sitBtn.get());
  EXPECT_FALSE(group->_sitBtn->gameObject()->activeSelf());
  group->_sitBtn->onClick.Invoke();
  EXPECT_EQ(ran, "second") << "a hidden button has no action";
}

// The HUD's exit button leaves the campus from any floor for the town, in front of the campus door.
TEST_F(ZurIduzInteractionBtnGroupTest, TheExitButtonLeavesForTheTownAtTheReturnPose) {
  Plimora::Client* client = Plimora::Client::Instance();
  ASSERT_TRUE(client && client->Player());
  ZurIduzInteractionBtnGroup* group = EnterCampus();
  ASSERT_NE(group, nullptr);
  ZurIduz::Current()->MoveToParkArea(ParkArea::F2);
  ASSERT_TRUE(InArea("PARK_2F", "NQ_R&D_2F"));
  ASSERT_TRUE(TickUntil([] { return !SceneChangeArea::IsFading(); }));
  const Engine::Vector3 front = ZurIduzOutside::TownReturnPos();
  ZurIduzInteractionBtnGroup::Instance()->exitButton->GetComponent<Engine::Button>()->onClick.Invoke();
  ASSERT_TRUE(TickUntil([] { return Active() == "MiboTown" && !SceneChangeArea::IsFading(); }));
  const Engine::Vector3 at = client->Player()->transform()->position();
  EXPECT_LT(Engine::Vector2::Distance({at.x, at.z}, {front.x, front.z}), 0.05f);
  EXPECT_FALSE(ZurIduzCanvas::Instance());
  EXPECT_FALSE(Sessions().IsNetworkRunning());
}

}  // namespace
}  // namespace Plimora
