/*
 * Opens a popup over a scene canvas and searches the resulting text for the lines it should and
 * should not hold.
 */
#include "plimora/ui/UITreeText.h"

#include <gtest/gtest.h>

#include "plimora/ui/PopupExtensions.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

class UITreeTextTest : public Testing::UISceneTest {};

TEST_F(UITreeTextTest, ShowsTheOpenPopupAboveTheSceneCanvas) {
  Load("Town", [] { SceneCanvas("SceneCanvas", 2); });
  (ui().RequestGetCommonPopup() | setContent("첫 줄\n둘째 줄"))->Show();
  engine.Frames(1);
  const std::string tree = UITreeText::Describe();
  const auto scene = tree.find("SceneCanvas 1920x1080 [canvas 2]");
  const auto popups = tree.find("PlimoraUIPopupPanelManager 1920x1080 [canvas 4]");
  // Both must be found first: npos is the largest value, so a missing popup canvas would pass the
  // comparison below.
  ASSERT_NE(scene, std::string::npos) << tree;
  ASSERT_NE(popups, std::string::npos) << tree;
  EXPECT_LT(scene, popups);
  // One object per line: the line break of the text shows as "\n".
  EXPECT_NE(tree.find("        Content 720x"), std::string::npos) << tree;
  // The doubled backslash matches the two characters OneLine writes; the final line break proves
  // that the label ends its line.
  EXPECT_NE(tree.find("\"첫 줄\\n둘째 줄\"\n"), std::string::npos) << tree;
  EXPECT_NE(tree.find("ConfirmButton 300x100 [button]"), std::string::npos) << tree;
  EXPECT_EQ(tree.find("CancelButton"), std::string::npos) << tree;  // hidden in the confirm style
  EXPECT_EQ(tree.find("Semicontent"), std::string::npos) << tree;
}

}  // namespace
}  // namespace Plimora::UI
