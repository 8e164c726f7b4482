/*
 * Opens a list panel, refreshes it several times and clicks one cell, to show that reused cells
 * report a click once and with their newest model.
 */
#include "plimora/ui/ButtonItemPanelUI.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/ui/ListPanelTesting.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

using Testing::ButtonListPanel;
using Testing::Models;

class ButtonItemPanelUITest : public Testing::UISceneTest {};

TEST_F(ButtonItemPanelUITest, AClickReachesTheHookOnceWithTheCellsCurrentModel) {
  ButtonListPanel* panel = nullptr;
  Load("Town", [&] {
    SceneCanvas("SceneCanvas", 0, [&](Engine::Transform* canvas) {
      panel = Testing::MakeListPanel<ButtonListPanel>(canvas, "ButtonListPanel");
    });
  });
  ui().OpenUI(panel, true);
  // The rounds start at 0, 10 and 20, so after the last one the cell at index 2 holds Item22.
  for (int round = 0; round < 3; ++round) panel->RefreshItems(Models(4, 10 * round));
  engine.Frames(1);
  ASSERT_TRUE(Engine::UIDriver::Click(panel->Items()[2]->gameObject()));
  EXPECT_EQ(panel->log.clicked, std::vector<std::string>{"Item22"});
}

}  // namespace
}  // namespace Plimora::UI
