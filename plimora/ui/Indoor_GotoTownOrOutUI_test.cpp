/*
 * Drives the go-to-town pair through clicks and watches the popups it opens. The fixture makes an
 * interior, takes the pair from the overlay and links the two with Init, which the confirm step
 * relies on to reach the interior. Each test then reads the manager's active popups to see whether
 * a question was asked.
 */
#include "plimora/ui/Indoor_GotoTownOrOutUI.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/core/Utility.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/ScreenUITesting.h"
#include "plimora/world/MiboTownIndoor.h"

namespace Plimora::UI {
namespace {

class Indoor_GotoTownOrOutUITest : public Testing::ScreenUITest {
 protected:
  void SetUp() override {
    ScreenUITest::SetUp();
    indoor = Engine::GameObject::Create("ShopIndoor")->AddComponent<MiboTownIndoor>();
    pair = overlay->GetOrAddDynamicUIPanel<Indoor_GotoTownOrOutUI>(Indoor_GotoTownOrOutUI::kBlueprintPath);
    ASSERT_NE(pair, nullptr);
    pair->Init(indoor);
    engine.Frames(1);
  }
  // A snapshot of the active popups of the common type; the cast drops other kinds. Call it again
  // after a click, since an earlier result does not follow later changes.
  static std::vector<PlimoraUICommonPopup*> OpenPopups() {
    std::vector<PlimoraUICommonPopup*> out;
    for (const auto& popup : PlimoraUIManager::Instance().ActivePopups())
      if (auto* common = dynamic_cast<PlimoraUICommonPopup*>(popup.get())) out.push_back(common);
    return out;
  }
  MiboTownIndoor* indoor = nullptr;
  Indoor_GotoTownOrOutUI* pair = nullptr;
};

TEST_F(Indoor_GotoTownOrOutUITest, GoingToTownAsksWithTheTownsNameAndConfirmLeavesTheInterior) {
  ASSERT_TRUE(Engine::UIDriver::Click(pair->GoTownButton()->gameObject()));
  std::vector<PlimoraUICommonPopup*> popups = OpenPopups();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]->content->text(), Utility::GetSceneKRName("MiboTown") + "(으)로 이동하시겠습니까?");
  // Makes sure the lookup gives a display name that differs from the scene's key, so the text
  // check above cannot pass with the raw key.
  EXPECT_NE(Utility::GetSceneKRName("MiboTown"), "MiboTown");
  EXPECT_TRUE(popups[0]->cancelButton->gameObject()->activeInHierarchy());

  ASSERT_TRUE(Engine::UIDriver::Click(popups[0]->confirmButton->gameObject()));
  engine.Frames(1);
  EXPECT_EQ(overlay->GetUIPanel<Indoor_GotoTownOrOutUI>(), nullptr) << "the interior removed the pair";
}

TEST_F(Indoor_GotoTownOrOutUITest, CancelOnlyClosesAndGoOutDoesNothing) {
  ASSERT_TRUE(Engine::UIDriver::Click(pair->GoOutButton()->gameObject()));
  EXPECT_TRUE(OpenPopups().empty());
  ASSERT_TRUE(Engine::UIDriver::Click(pair->GoTownButton()->gameObject()));
  ASSERT_EQ(OpenPopups().size(), 1u);
  ASSERT_TRUE(Engine::UIDriver::Click(OpenPopups()[0]->cancelButton->gameObject()));
  // Leaves the popup twenty frames to drop out of the active list.
  engine.Frames(20);
  EXPECT_TRUE(OpenPopups().empty());
  EXPECT_EQ(overlay->GetUIPanel<Indoor_GotoTownOrOutUI>(), pair);
}

TEST_F(Indoor_GotoTownOrOutUITest, ClicksAreHandledOnlyWhileEnabledAndOncePerEnabling) {
  pair->gameObject()->SetActive(false);
  // Invokes the event directly, without going through a pointer click, to show that the pair
  // itself does not respond while disabled.
  pair->GoTownButton()->onClick.Invoke();
  EXPECT_TRUE(OpenPopups().empty());
  pair->gameObject()->SetActive(true);
  pair->ActiveButton(false);
  EXPECT_FALSE(pair->GoTownButton()->gameObject()->activeSelf());
  pair->ActiveButton(true);
  pair->GoTownButton()->onClick.Invoke();
  // The pair has been enabled twice by now; a handler left over from the first time would ask a
  // second time.
  EXPECT_EQ(OpenPopups().size(), 1u);
}

}  // namespace
}  // namespace Plimora::UI
