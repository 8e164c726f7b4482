/*
 * Clicks the invite handler twice against a minimal member screen blueprint. The first click has
 * to make the screen, activate it and select the guest view; the second has to find that same
 * screen again.
 */
#include "plimora/ui/InviteButtonHandler.h"

#include <gtest/gtest.h>

#include "engine/assets/Blueprints.h"
#include "plimora/social/MemberManagerUI.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

class InviteButtonHandlerTest : public Testing::UISceneTest {};

TEST_F(InviteButtonHandlerTest, AClickShowsTheFriendsTabOfOneMemberScreen) {
  Engine::Blueprints::Register(InviteButtonHandler::kMemberScreenBlueprint, [](Engine::GameObject& root) {
    Engine::GameObject* screen = Engine::GameObject::Create("MemberManagerUI", root.transform());
    screen->AddComponent<MemberManagerUI>();
    // Left inactive, so the active state checked after the click must come from the click itself.
    screen->SetActive(false);
  });
  Load("MiboTown");
  auto* handler = Engine::GameObject::Create("InviteButton")->AddComponent<InviteButtonHandler>();
  // Rules out a screen that was already there before the click.
  EXPECT_TRUE(MemberManagerUI::IsNull());
  handler->OnClick();
  ASSERT_FALSE(MemberManagerUI::IsNull()) << "made from its template";
  MemberManagerUI* screen = MemberManagerUI::Instance();
  EXPECT_TRUE(screen->gameObject()->activeInHierarchy());
  EXPECT_EQ(screen->CurrentView(), MemberManagerUI::View::Guest);
  EXPECT_EQ(screen->transform()->parent()->position(), Engine::Vector3(0, 0, 0));

  handler->OnClick();
  EXPECT_EQ(LiveObjectsOfType<MemberManagerUI>().size(), 1u) << "an open screen is reused";
}

}  // namespace
}  // namespace Plimora::UI
