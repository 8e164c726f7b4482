/*
 * Drives the right-hand buttons through a real emotion click, a direct helper call and the
 * minimap's Show and Hide, and checks that the emotion and pet buttons follow together.
 */
#include "plimora/ui/RightButtonsHelper.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/ui/MinimapTesting.h"

namespace Plimora::UI {
namespace {

class RightButtonsHelperTest : public Testing::MinimapTest {};

TEST_F(RightButtonsHelperTest, TheEmotionPickerAndTheMinimapSwitchTheRightButtonsTogether) {
  Engine::Button* emotion = client->EmotionButton();
  Engine::GameObject* picker = client->PlayerEmotionUI()->gameObject();
  Engine::Button* pet = client->PetUI()->_petButton.get();
  ASSERT_NE(pet, nullptr);
  engine.Frames(1);

  ASSERT_TRUE(Engine::UIDriver::Click(emotion->gameObject()));
  EXPECT_TRUE(picker->activeSelf());
  EXPECT_FALSE(emotion->interactable());
  EXPECT_FALSE(pet->interactable());
  RightButtonsHelper::ActiveButtons();  // the picker's close button
  EXPECT_TRUE(emotion->interactable());
  EXPECT_TRUE(pet->interactable());

  // The picker is still open here, since ActiveButtons left it alone, so the next check proves
  // that the minimap closed it.
  ASSERT_TRUE(controller->Show());
  EXPECT_FALSE(picker->activeSelf()) << "closed by the minimap";
  EXPECT_FALSE(pet->interactable());
  // Locking while the minimap is open shows that Hide brings back the emotion button but not the
  // locked pet button.
  client->PetUI()->DeactiveButton(true);  // a lock outlives the minimap
  controller->Hide();
  EXPECT_TRUE(emotion->interactable());
  EXPECT_FALSE(pet->interactable());
}

}  // namespace
}  // namespace Plimora::UI
