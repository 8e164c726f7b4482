#include "plimora/ui/ToggleItemPanelUI.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/ui/ListPanelTesting.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI {
namespace {

using Testing::Models;
using Testing::ToggleCell;
using Testing::ToggleListPanel;
using Toggled = std::vector<std::pair<std::string, bool>>;

class ToggleItemPanelUITest : public Testing::UISceneTest {
 protected:
  // A toggle list panel over three models; its items root holds a toggle group that allows none on.
  void Open(bool assignToGroup) {
    Load("Closet", [&] {
      SceneCanvas("SceneCanvas", 0, [&](Engine::Transform* canvas) {
        panel = Testing::MakeListPanel<ToggleListPanel>(canvas, "ToggleListPanel");
        panel->_itemsRoot->gameObject()->AddComponent<Engine::ToggleGroup>()->SetAllowSwitchOff(true);
        panel->SetAssignToGroup(assignToGroup);
      });
    });
    ui().OpenUI(panel, true);
    panel->RefreshItems(Models(3));
    engine.Frames(1);
    cells = panel->Items();
  }
  bool Click(int cell) { return Engine::UIDriver::Click(cells[cell]->gameObject()); }

  ToggleListPanel* panel = nullptr;
  std::vector<ToggleCell*> cells;
};

TEST_F(ToggleItemPanelUITest, CellsInTheGroupAreOneOfManyAndReportTheirChanges) {
  Open(true);
  ASSERT_TRUE(Click(0));
  EXPECT_EQ(panel->log.toggled, (Toggled{{"Item1", true}}));
  panel->log.Clear();
  ASSERT_TRUE(Click(2));
  EXPECT_FALSE(cells[0]->Toggle()->isOn());
  EXPECT_TRUE(cells[2]->Toggle()->isOn());
  ASSERT_EQ(panel->log.toggled.size(), 2u);
  EXPECT_NE(std::find(panel->log.toggled.begin(), panel->log.toggled.end(), std::pair<std::string, bool>{"Item1", false}),
            panel->log.toggled.end());
  EXPECT_EQ(panel->ToggleGroup(), panel->_itemsRoot->GetComponent<Engine::ToggleGroup>());

  // Rebinding keeps one listener per cell.
  panel->RefreshItems(Models(3, 11));
  panel->log.Clear();
  ASSERT_TRUE(Click(1));
  EXPECT_EQ(std::count(panel->log.toggled.begin(), panel->log.toggled.end(), std::pair<std::string, bool>{"Item12", true}), 1);
}

TEST_F(ToggleItemPanelUITest, OutsideTheGroupCellsAreIndependent) {
  Open(false);
  ASSERT_TRUE(Click(0));
  ASSERT_TRUE(Click(1));
  EXPECT_TRUE(cells[0]->Toggle()->isOn());
  EXPECT_TRUE(cells[1]->Toggle()->isOn());
  EXPECT_EQ(panel->log.toggled, (Toggled{{"Item1", true}, {"Item2", true}}));
}

TEST_F(ToggleItemPanelUITest, ClosingThePanelClearsTheSelectionSilently) {
  Open(false);
  ASSERT_TRUE(Click(0));
  ASSERT_TRUE(Click(2));
  panel->log.Clear();
  ui().CloseUI(panel);
  for (ToggleCell* cell : cells) EXPECT_FALSE(cell->Toggle()->isOn());
  EXPECT_TRUE(panel->log.toggled.empty());
}

TEST_F(ToggleItemPanelUITest, CellTogglesCanBeMadeDeafOrSwitchedOff) {
  Open(true);
  panel->SetAllItemsInteractable(false);
  Click(1);
  EXPECT_FALSE(cells[1]->Toggle()->isOn());
  EXPECT_TRUE(panel->log.toggled.empty());
  panel->SetAllItemsInteractable(true);
  panel->SetAllItemsEnable(false);
  for (ToggleCell* cell : cells) EXPECT_FALSE(cell->Toggle()->enabled());
  panel->SetAllItemsEnable(true);
  ASSERT_TRUE(Click(1));
  EXPECT_TRUE(cells[1]->Toggle()->isOn());
}

}  // namespace
}  // namespace Plimora::UI
