/*
 * Checks the size screen at two levels: the fitting arithmetic as a plain function, and a screen
 * made from its blueprint whose cells are clicked and whose slots load a real image file. The
 * screen tests go through Show and the cells' own click handler, so they cover the whole path from
 * a click to the reported choice.
 */
#include "plimora/floorplan/NewSelectFloorPlanUI.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetBundleTesting.h"
#include "plimora/floorplan/SelectionScreenTesting.h"

namespace Plimora {
namespace {

using Engine::Rect;

void ExpectRect(Rect actual, Rect expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
  EXPECT_NEAR(actual.width, expected.width, 1e-5f);
  EXPECT_NEAR(actual.height, expected.height, 1e-5f);
}

// Puts each name both in the entry's key and in its record, so a test can tell that a cell
// received the record that belongs to its name. The order given is the order of the cells.
SizeTypeInfos Sizes(std::initializer_list<const char*> names) {
  SizeTypeInfos out;
  for (const char* name : names) {
    Info info;
    info.size["size"] = name;
    info.styleType["style_type"]["base"] = {"1"};
    out.emplace_back(name, info);
  }
  return out;
}

// The flipped rows follow from the wide one, whose y is (1 - 1.5) / 2 = -0.25: a vertical flip
// starts at -0.25 + 1.5 = 1.25 and runs back by 1.5. Code 4 flips nothing, and an image that is
// not a floor plan ignores its code.
TEST(NewSelectFloorPlanUIFit, CentresTheImageAtItsAspectAndFlipsFloorPlans) {
  const struct {
    const char* name;
    Engine::Vector2 slot, image;
    int flip;
    bool floorplan;
    Rect uv;
  } cases[] = {
      // fa 4/3 < ta 2: full width, margins above and below.
      {"wide", {400, 300}, {200, 100}, 0, true, {0, -0.25f, 1, 1.5f}},
      // fa 4/3 >= ta 1: full height, margins left and right.
      {"square", {400, 300}, {100, 100}, 0, true, {-1.0f / 6, 0, 4.0f / 3, 1}},
      {"vertical", {400, 300}, {200, 100}, 1, true, {0, 1.25f, 1, -1.5f}},
      {"horizontal", {400, 300}, {200, 100}, 2, true, {1, -0.25f, -1, 1.5f}},
      // Half a turn: both flips.
      {"both", {400, 300}, {200, 100}, 3, true, {1, 1.25f, -1, -1.5f}},
      {"other code", {400, 300}, {200, 100}, 4, true, {0, -0.25f, 1, 1.5f}},
      {"not a plan", {400, 300}, {200, 100}, 3, false, {0, -0.25f, 1, 1.5f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRect(NewSelectFloorPlanUI::FitUvRect(c.slot, c.image, c.flip, c.floorplan), c.uv);
  }
}

class NewSelectFloorPlanUITest : public Testing::SelectionScreenTest {
 protected:
  void SetUp() override {
    SelectionScreenTest::SetUp();
    screen = Make<NewSelectFloorPlanUI>(SelectionScreenBlueprints::kNewSelectFloorPlanUI);
    ASSERT_NE(screen, nullptr);
  }
  NewSelectFloorPlanUI* screen = nullptr;
};

TEST_F(NewSelectFloorPlanUITest, OneCellPerSizeTypeAndTheThumbnailViewFollowsTheChoice) {
  std::vector<NewSizeCell*> reported;
  screen->Show(Sizes({"84A", "59B", "112C"}), "역삼", [&](NewSizeCell* c) { reported.push_back(c); }, nullptr,
               nullptr);
  ASSERT_EQ(ActiveCells(screen->Cells()), 3);
  const auto* grid = screen->_gridLayoutGroup.get();
  // Three sizes make three rows of one cell, each with its spacing, plus the top padding once.
  EXPECT_FLOAT_EQ(screen->_floorPlanCellParent->sizeDelta().y,
                  3 * (grid->cellSize().y + grid->spacing().y) + static_cast<float>(grid->padding().top));
  EXPECT_EQ(screen->Cells()[1]->SizeName(), "59B");
  EXPECT_EQ(screen->Cells()[1]->HasInfo().size.at("size"), "59B");
  EXPECT_FALSE(screen->_selectedObj->activeSelf());
  EXPECT_TRUE(screen->_unSelectedObj->activeSelf());
  // Goes through the action that CreateCell gave the cell, so the choice, the view and the report
  // all come from one click.
  screen->Cells()[1]->OnClickBtn();
  EXPECT_EQ(screen->SelectedCell(), screen->Cells()[1].get());
  EXPECT_TRUE(screen->_selectedObj->activeSelf());
  EXPECT_FALSE(screen->_unSelectedObj->activeSelf());
  EXPECT_EQ(reported.size(), 1u);
  EXPECT_EQ(screen->GetSelectFloorPlanIdx(), -1);
  // A new map forgets the choice its pooled cells held.
  screen->Show(Sizes({"84A"}), "역삼", {}, nullptr, nullptr);
  EXPECT_EQ(screen->SelectedCell(), nullptr);
  EXPECT_EQ(ActiveCells(screen->Cells()), 1);
  // The two cells not needed now stay in the pool, inactive, for a later Show.
  EXPECT_EQ(screen->Cells().size(), 3u);
}

TEST_F(NewSelectFloorPlanUITest, AThumbnailIsReadFittedAndFlipped) {
  const std::filesystem::path file = folder.path() / "A1_84A_base_3_0.jpg";
  Engine::TestTempFolder::Write(file, Engine::PngBytes(200, 100, Engine::Color(0, 0, 1, 1)));
  screen->DeActiveThumbnail();
  screen->SetThumbnailImage(5, file, 3, true);  // past the slots
  // An index past the slots returns before any slot is activated, so the hidden slot stays hidden.
  EXPECT_FALSE(screen->_floorPlanImages[0]->gameObject()->activeSelf());
  screen->SetThumbnailImage(1, file, 3, true);
  // Slot 0 appears as well, although the image went into slot 1.
  EXPECT_TRUE(screen->_floorPlanImages[0]->gameObject()->activeSelf());
  Engine::RawImage* slot = screen->_floorPlanImages[1].get();
  ASSERT_TRUE(slot->texture());
  EXPECT_EQ(slot->texture()->width(), 200);
  EXPECT_EQ(slot->texture()->wrapMode(), Engine::TextureWrapMode::Clamp);
  // The image's aspect is 2, so a height of 1.5 implies a blueprint slot of 4:3; another slot
  // shape there changes these numbers. Code 3 then flips both axes.
  ExpectRect(slot->uvRect(), {1, 1.25f, -1, -1.5f});
}

}  // namespace
}  // namespace Plimora
