/*
 * Plays the whole summon with a real player rig: the button handler places the mascot, empties the
 * chat and makes the mascot the player's current interaction. The single test goes through a first
 * summon, a few frames in which the interaction module could change its mind, a second summon and
 * a refusal. The order matters, since the later steps compare with the mascot left by the earlier
 * ones.
 */
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "plimora/avatar/PlayerRigTesting.h"
#include "plimora/companions/aichat/AIChatBlueprints.h"
#include "plimora/companions/aichat/AINimbiButtonHandler.h"
#include "plimora/companions/aichat/AINimbiChatInteraction.h"
#include "plimora/companions/aichat/RoadEducationAINimbiChatUI.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/world/InteractionModule.h"
#include "plimora/world/TownTalkAssets.h"

namespace Plimora {
namespace {

// The client's player in a town whose ground is a floor, the shipped mascot and chat at hand.
class AINimbiSummonTest : public Testing::PlayerRigTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Engine::LayerMask::SetLayerName(8, "Floor"));
    TownTalkAssets::Register();
    AIChatBlueprints::Register();
    PlayerRigTest::SetUp();
    UI::Testing::LoadDefaultBundle();
    // Centred at -0.4 and 0.8 thick, so the ground's top is at y = 0.
    Box("Floor", {0, -0.4f, 0}, {400, 0.8f, 400}, 8);
    engine.Frames(3);
    Engine::GameObject* button = Engine::GameObject::Create("NimbiButton");
    button->AddComponent<Engine::Button>();
    handler = button->AddComponent<AINimbiButtonHandler>();
  }
  AINimbiButtonHandler* handler = nullptr;
};

TEST_F(AINimbiSummonTest, EachSummonReplacesTheMascotEmptiesTheChatAndHandsItTheInteraction) {
  Engine::Vector3 spot;
  ASSERT_TRUE(handler->IsCreateable(spot));
  auto* chat = UI::PlimoraUIManager::Instance().PeekUI<RoadEducationAINimbiChatUI>();
  ASSERT_NE(chat, nullptr);
  // The bubble is added without opening the panel; it stands for an earlier conversation that the
  // summon has to remove.
  chat->CreateNPCChat("old talk");

  handler->OnClickButton();
  // A Ref turns empty when its object is destroyed, which is how the replacement is detected
  // further down.
  const Engine::Ref<Engine::GameObject> first(handler->Nimbi());
  ASSERT_TRUE(first);
  EXPECT_TRUE(chat->Cells().empty()) << "a summon starts an empty conversation";
  auto* interaction = first->GetComponent<AINimbiChatInteraction>();
  // Checked before any frame has run, so the click itself must have set the interaction.
  EXPECT_EQ(player->interactionModule->CurrentInteraction(), static_cast<IInteraction*>(interaction));
  // For a mascot 4 units ahead this still allows about 2 units of height difference, as the root
  // of 16 + 4 is about 4.47.
  EXPECT_LT(Engine::Vector3::Distance(first->transform()->position(), controller->transform()->position()), 4.5f);
  EXPECT_FALSE(handler->GetComponent<Engine::Button>()->interactable()) << "held for a second";
  engine.Frames(3);
  { auto m = player->interactionModule->transform(); auto q = first->transform()->position(); fprintf(stderr, "DBG module %f %f %f fwd %f %f %f mascot %f %f %f ctrl %f %f %f\n", m->position().x, m->position().y, m->position().z, m->forward().x, m->forward().y, m->forward().z, q.x,q.y,q.z, controller->transform()->position().x, controller->transform()->position().y, controller->transform()->position().z); }
  EXPECT_EQ(player->interactionModule->CurrentInteraction(), static_cast<IInteraction*>(interaction))
      << "the module keeps the mascot in reach as its interaction";

  // Calling the handler directly does not go through the button, so the test need not wait until
  // it can be pressed again.
  handler->OnClickButton();
  // Destruction takes effect at the end of a frame, so the old mascot may still exist before this.
  engine.Frames(1);
  EXPECT_FALSE(first) << "the first mascot is gone";
  ASSERT_NE(handler->Nimbi(), nullptr);

  controller->SetIsSwimming(true);
  EXPECT_FALSE(handler->IsCreateable(spot)) << "no summon while swimming";
}

}  // namespace
}  // namespace Plimora
