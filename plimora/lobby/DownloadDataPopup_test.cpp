/*
 * Shows the popup with four sizes in turn, then confirms once and checks the label, the action
 * count and whether the popup is active.
 */
#include "plimora/lobby/DownloadDataPopup.h"

#include <gtest/gtest.h>

#include "engine/core/TestEngine.h"
#include "engine/ui/UITestScene.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

TEST(DownloadDataPopup, ShowsWholeMebibytesAndTheConfirmRunsTheActionOnceAndHides) {
  Engine::TestEngine engine;
  Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080);
  Engine::GameObject* root =
      Engine::UITestScene::MakeRect("DownloadDataPopup", canvas->transform(), {600, 300})->gameObject();
  auto* popup = root->AddComponent<DownloadDataPopup>();
  popup->_dataText = UI::UIBuild::MakeLabel("DataText", root->transform(), "", {400, 60});
  root->SetActive(false);
  // 1048575 is one byte short of a MiB and truncates to 0; 3.9 MiB drops to 3 rather than rounding
  // to 4.
  const std::pair<double, const char*> sizes[] = {{0, "0MB"}, {1048575, "0MB"}, {1048576 * 3.9, "3MB"}, {-5, "0MB"}};
  int confirmed = 0;
  for (const auto& [bytes, text] : sizes) {
    popup->Show(bytes, [&] { ++confirmed; });
    EXPECT_EQ(popup->_dataText->text(), text) << bytes;
    EXPECT_TRUE(root->activeSelf());
  }
  popup->OnClickConfrimBtn();
  // Each Show replaced the action kept before, so four shows and one confirm count 1.
  EXPECT_EQ(confirmed, 1);
  EXPECT_FALSE(root->activeSelf());
}

}  // namespace
}  // namespace Plimora
