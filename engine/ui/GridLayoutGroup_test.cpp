/*
 * Checks the grid's cell positions, flexible column count and reported sizes by forcing a rebuild
 * of a box under a 1000 x 800 canvas. The fixture builds the canvas, box and grid; each test sets
 * the grid up, adds its cells with Fill and reads the results from the cells' rects or from the
 * grid.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/TestEngine.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UITestScene.h"

namespace Engine {
namespace {

using Grid = GridLayoutGroup;
using UITestScene::MakeRect;

class GridLayoutGroupTest : public ::testing::Test {
 protected:
  // Cells start at 1 x 1, so a cell size seen after a rebuild must come from the grid.
  void Fill(int n) {
    for (int i = 0; i < n; ++i) cells.push_back(MakeRect("Cell", box, {1, 1}));
  }

  // Members are initialised in the order declared: the engine first, then each object before the
  // one that is attached to it.
  TestEngine engine;
  Canvas* canvas = UITestScene::MakeCanvas(1000, 800);
  RectTransform* box = MakeRect("Box", canvas->transform(), {400, 300});
  Grid* grid = box->gameObject()->AddComponent<Grid>();
  std::vector<RectTransform*> cells;
};

TEST_F(GridLayoutGroupTest, CellPositionsByCornerAxisAndConstraint) {
  grid->SetCellSize({100, 50});
  grid->SetSpacing({10, 20});
  grid->SetPadding({5, 0, 7, 0});
  Fill(7);
  // Column c, row r: x = 5 + 110 c + 50, y = -(7 + 70 r) - 25.
  struct Case {
    const char* name;
    Grid::Corner corner;
    Grid::Axis axis;
    Grid::Constraint constraint;
    int count;
    int cell;
    Vector2 position;
  } cases[] = {
      {"3 columns, cell 4", Grid::Corner::UpperLeft, Grid::Axis::Horizontal, Grid::Constraint::FixedColumnCount, 3, 4, {165, -102}},
      {"3 columns, cell 6", Grid::Corner::UpperLeft, Grid::Axis::Horizontal, Grid::Constraint::FixedColumnCount, 3, 6, {55, -172}},
      {"from lower right", Grid::Corner::LowerRight, Grid::Axis::Horizontal, Grid::Constraint::FixedColumnCount, 3, 0, {275, -172}},
      {"2 rows, down first, 3", Grid::Corner::UpperLeft, Grid::Axis::Vertical, Grid::Constraint::FixedRowCount, 2, 3, {165, -102}},
      {"2 rows, down first, 6", Grid::Corner::UpperLeft, Grid::Axis::Vertical, Grid::Constraint::FixedRowCount, 2, 6, {385, -32}},
  };
  // The same seven cells are laid out again for each case, so each case sets all four settings and
  // nothing carries over from the one before. From the lower right, cell 0 is mirrored to column
  // 2, row 2: x = 5 + 220 + 50 = 275, y = -(7 + 140) - 25 = -172.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid->SetStartCorner(c.corner);
    grid->SetStartAxis(c.axis);
    grid->SetConstraint(c.constraint);
    grid->SetConstraintCount(c.count);
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    EXPECT_EQ(cells[c.cell]->anchoredPosition(), c.position);
    EXPECT_EQ(cells[c.cell]->rect().size(), Vector2(100, 50));
  }
}

TEST_F(GridLayoutGroupTest, FlexibleGridFitsColumnsToTheWidthAndAligns) {
  box->SetSizeDelta({350, 300});
  grid->SetCellSize({100, 50});
  grid->SetSpacing({10, 20});
  grid->SetChildAlignment(TextAnchor::MiddleCenter);
  Fill(5);
  LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  // 3 columns (330 + 10 fits 350), 2 rows: the 320 x 120 block sits 15 in and 90 down.
  EXPECT_EQ(cells[0]->anchoredPosition(), Vector2(65, -115));
  // Cell 3 wraps to the second row, one step of 70 lower.
  EXPECT_EQ(cells[3]->anchoredPosition(), Vector2(65, -185));
  EXPECT_EQ(cells[2]->anchoredPosition(), Vector2(285, -115));
  EXPECT_EQ(grid->minHeight(), 120);
}

TEST_F(GridLayoutGroupTest, SizesForAFitterAbove) {
  grid->SetCellSize({100, 50});
  grid->SetSpacing({10, 20});
  grid->SetPadding({5, 0, 7, 3});
  grid->SetConstraint(Grid::Constraint::FixedColumnCount);
  grid->SetConstraintCount(3);
  Fill(7);
  LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  // The expected sizes count the padding as 5 across and 7 + 3 down. Seven cells in 3 columns make
  // 3 rows, so the size is 325 x 200.
  EXPECT_EQ(grid->preferredWidth(), 5 + 3 * 110 - 10);
  EXPECT_EQ(grid->preferredHeight(), 10 + 3 * 70 - 20);
}

}  // namespace
}  // namespace Engine
