/*
 * Types into a real field beside a second sibling and watches the sibling order, which shows when
 * ExtendInputField moved its object.
 */
#include "plimora/ui/ExtendInputField.h"

#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/UIDriver.h"
#include "plimora/ui/TextInputTesting.h"

namespace Plimora::UI {
namespace {

using ExtendInputFieldTest = Testing::TextInputTest;

TEST_F(ExtendInputFieldTest, FocusChangesAreFollowedAndBringTheFieldToTheFront) {
  auto* memo = Field<Engine::InputField>("Memo", 100);
  auto* extend = memo->gameObject()->AddComponent<ExtendInputField>();
  extend->SetInputField(memo);
  Show(extend);
  // Made after Memo, so it takes index 1 and leaves Memo at 0; without it a move to the front
  // could not be seen.
  Engine::UITestScene::MakeRect("Below", canvas->transform(), {400, 60}, {0, -100});
  ASSERT_EQ(memo->transform()->GetSiblingIndex(), 0);

  ASSERT_TRUE(Engine::UIDriver::Type("Canvas/Memo", "note"));
  EXPECT_TRUE(extend->currentFocused());
  EXPECT_EQ(memo->transform()->GetSiblingIndex(), 1);
  // Put back by hand while the focus stays, so that only another focus change can return it to 1.
  memo->transform()->SetSiblingIndex(0);
  engine.Frames(2);
  EXPECT_EQ(memo->transform()->GetSiblingIndex(), 0) << "no change, no move";
  Engine::EventSystem::current()->SetSelectedGameObject(nullptr);
  engine.Frames(1);
  EXPECT_FALSE(extend->currentFocused());
  EXPECT_EQ(memo->transform()->GetSiblingIndex(), 1);
}

}  // namespace
}  // namespace Plimora::UI
