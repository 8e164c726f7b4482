/*
 * Drives the cafeteria menu through the park's second floor, where a menu board holds the screen.
 * The first two tests bypass the board's trigger: one hands the screen a made-up drink type and
 * reads back the blocks, lines and cells built from it, the other fills single cells from made-up
 * items. The last test takes the player's path, from trigger to HUD button to open menu and out
 * again. The helpers return null when the board or screen is missing, so each test asserts both
 * before using them.
 */
#include "plimora/campus/CafeteriaCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/campus/CafeMenuBtn.h"
#include "plimora/campus/CafeMenu_Cell.h"
#include "plimora/campus/CafeMenu_List.h"
#include "plimora/campus/ZurIduzInteractionBtnGroup.h"
#include "plimora/campus/ZurIduzTesting.h"
#include "plimora/core/Client.h"
#include "plimora/ui/SkinSprite.h"

namespace Plimora {
namespace {

class CafeteriaCanvasTest : public Testing::ZurIduzTest {
 protected:
  // The shipped second floor's cafe with its menu board.
  CafeMenuBtn* Board() {
    // The board belongs to this floor, so the floor has to be entered before the search can find
    // it.
    GoTo(ParkArea::F2);
    return Engine::FindObjectOfType<CafeMenuBtn>();
  }
  // Null when the board holds no canvas object or that object has no menu component.
  static CafeteriaCanvas* Menu(CafeMenuBtn& board) {
    return board.cafeteriaCanvas ? board.cafeteriaCanvas->GetComponent<CafeteriaCanvas>() : nullptr;
  }
  // Calls the trigger's exit handler directly with a short-lived collider, so no physics step is
  // needed. The collider carries the player's tag, the one thing that marks it as the player here.
  static void WalkOutOf(TriggerArea* area) {
    Engine::GameObject* walker = Engine::GameObject::Create("PlayerCollider");
    walker->SetTag(TriggerArea::kPlayerColliderTag);
    area->OnTriggerExit(*walker->AddComponent<Engine::BoxCollider>());
    Engine::Destroy(walker);
  }
  // Every item is a coffee at 2,000 hot and 2,500 cold. Note and marks are off unless asked for,
  // so a test names only what it is about.
  static Cafe_Menu Item(std::string name, std::string note = "", bool representative = false, bool popular = false) {
    return {"COFFEE", std::move(name), "", std::move(note), "2,000", "2,500", representative, popular};
  }
  // Looks at direct children only, in sibling order. Headers and separator lines have no cell
  // component and drop out.
  static std::vector<CafeMenu_Cell*> CellsOf(Engine::Transform& block) {
    std::vector<CafeMenu_Cell*> cells;
    for (int i = 0; i < block.childCount(); ++i)
      if (auto* cell = block.GetChild(i)->GetComponent<CafeMenu_Cell>()) cells.push_back(cell);
    return cells;
  }
  // Whether each cell of the block is followed by a shown separator line.
  static std::vector<bool> LinesAfterCells(Engine::Transform& block) {
    // One entry per cell that has a sibling after it. A cell that is the very last child adds no
    // entry, so an expected closing false also demands a line object that is present but hidden.
    std::vector<bool> lines;
    for (int i = 0; i + 1 < block.childCount(); ++i)
      if (block.GetChild(i)->GetComponent<CafeMenu_Cell>()) lines.push_back(block.GetChild(i + 1)->gameObject()->activeSelf());
    return lines;
  }
};

// Nine items of a type fill blocks of four, four and one, with no line closing a block; an item of
// no type takes no place.
TEST_F(CafeteriaCanvasTest, ATypesItemsFillBlocksOfFourWithNoLineClosingABlock) {
  CafeMenuBtn* board = Board();
  ASSERT_TRUE(board && Menu(*board));
  CafeteriaCanvas& menu = *Menu(*board);
  Cafe_Menus type{"COFFEE", true, false, {}};
  for (int i = 1; i <= 9; ++i) {
    type._Menu.push_back(Item("item" + std::to_string(i)));
    // The untyped item goes in after the second one, so the list holds ten entries but only nine
    // may become cells. If it took a place, the first block would end at item3 and the names below
    // would shift.
    if (i == 2) type._Menu.push_back({"", "untyped", "", "", "", "", false, false});
  }
  // Counted first so that the check holds whatever lists the screen has already built; the new
  // list is then the child at this index.
  const int listsBefore = menu.menuTr->childCount();
  menu.MenuListCreate(type, menu);
  ASSERT_EQ(menu.menuTr->childCount(), listsBefore + 1);
  auto* list = menu.menuTr->GetChild(listsBefore)->GetComponent<CafeMenu_List>();
  ASSERT_TRUE(list && list->typeNameText);
  EXPECT_EQ(list->typeNameText->GetComponent<Engine::Text>()->text(), "COFFEE");
  Engine::Transform* blocks = list->transform()->GetChild(0);
  ASSERT_EQ(blocks->childCount(), 4) << "the title and three blocks";
  // Nine cells split as 4 + 4 + 1. A full block shows three lines between its four cells, and the
  // block of one shows none.
  const std::vector<std::vector<bool>> lines = {{true, true, true, false}, {true, true, true, false}, {false}};
  std::vector<std::string> names;
  for (int b = 0; b < 3; ++b) {
    SCOPED_TRACE(b);
    // Child 0 is the title, so block b sits at b + 1.
    Engine::Transform* block = blocks->GetChild(b + 1);
    // The two headers follow the type's flags, set above to true for hot and false for cold.
    EXPECT_TRUE(block->GetChild(0)->gameObject()->activeSelf()) << "the hot header";
    EXPECT_FALSE(block->GetChild(1)->gameObject()->activeSelf()) << "no cold header";
    EXPECT_EQ(LinesAfterCells(*block), lines[b]);
    for (CafeMenu_Cell* cell : CellsOf(*block)) names.push_back(cell->Name->text());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"item1", "item2", "item3", "item4", "item5", "item6", "item7", "item8",
                                             "item9"}));
}

TEST_F(CafeteriaCanvasTest, ACellShowsItsNoteAndMarkOnlyWhenItHasThem) {
  CafeMenuBtn* board = Board();
  ASSERT_TRUE(board && Menu(*board));
  const CafeteriaCanvas& menu = *Menu(*board);
  const struct Case {
    Cafe_Menu item;
    bool noteShown;
    std::string mark;  // empty: none shown
  } cases[] = {
      {Item("plain"), false, ""},
      {Item("noted", "디카페인 +300"), true, ""},
      {Item("representative", "", true, false), false, menu.sprRepresentative},
      {Item("both", "", true, true), false, menu.sprPopular},
  };
  // The last case carries both marks and expects the popular one, so popular wins over
  // representative.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item.name);
    // The cell is made straight under the menu's content, without a list around it, as CellInit
    // needs only the item and the canvas.
    Engine::GameObject* made = menu.Make(menu.cafeCellBlueprint, menu.menuTr.get());
    auto* cell = made ? made->GetComponent<CafeMenu_Cell>() : nullptr;
    ASSERT_TRUE(cell);
    cell->CellInit(c.item, menu);
    EXPECT_EQ(cell->Name->text(), c.item.name);
    EXPECT_EQ(cell->etcInfo->gameObject()->activeSelf(), c.noteShown);
    // A hidden note's text is not compared, since only its visibility matters then.
    if (c.noteShown) {
      EXPECT_EQ(cell->etcInfo->text(), c.item.etc_info);
    }
    EXPECT_EQ(cell->hotPrice->text(), "2,000");
    EXPECT_EQ(cell->coldPrice->text(), "2,500");
    EXPECT_EQ(cell->imgSpecial->gameObject()->activeSelf(), !c.mark.empty());
    if (!c.mark.empty()) {
      EXPECT_EQ(cell->imgSpecial->GetComponent<UI::SkinSprite>()->path(), c.mark);
    }
  }
}

// The board's trigger brings the marker and the HUD's cafe button, the button the shipped menu over
// the hidden HUD; walking out with the menu open closes it and brings the HUD back.
TEST_F(CafeteriaCanvasTest, TheBoardsTriggerOpensAndWalkingOutClosesTheShippedMenu) {
  CafeMenuBtn* board = Board();
  ZurIduzInteractionBtnGroup* group = ZurIduzInteractionBtnGroup::Instance();
  ASSERT_TRUE(board && Menu(*board) && board->worldCanvas && group && group->_cafeBtn);
  auto* trigger = board->GetComponent<TriggerArea>();
  // The joystick stands for the whole HUD: its object being inactive is how the test sees the HUD
  // hidden.
  Engine::GameObject* joystick = Client::Instance()->PlayerControlUI()->gameObject();
  EXPECT_FALSE(board->worldCanvas->activeSelf());
  EXPECT_FALSE(group->_cafeBtn->gameObject()->activeSelf());

  WalkInto(trigger);
  EXPECT_TRUE(board->worldCanvas->activeSelf());
  ASSERT_TRUE(group->_cafeBtn->gameObject()->activeSelf());
  // Invokes the click handler itself, so no pointer or raycast is involved.
  group->_cafeBtn->onClick.Invoke();
  CafeteriaCanvas& menu = *Menu(*board);
  EXPECT_TRUE(menu.gameObject()->activeSelf());
  EXPECT_FALSE(joystick->activeSelf()) << "the HUD makes way";
  ASSERT_FALSE(menu._Menus.empty()) << "the shipped menu";
  EXPECT_EQ(menu.menuTr->childCount(), static_cast<int>(menu._Menus.size())) << "a list per type";
  // Inactive cells are counted too. Equality with the data's item count also means that no shipped
  // item lacks a type, as such an item would get no cell.
  const int shipped = static_cast<int>(menu.GetComponentsInChildren<CafeMenu_Cell>(true).size());
  int items = 0;
  for (const Cafe_Menus& type : menu._Menus) items += static_cast<int>(type._Menu.size());
  EXPECT_EQ(shipped, items);

  // Moves the content off its start first; otherwise the check for position zero would pass
  // without any reset.
  menu.menuTr->SetAnchoredPosition({0, 640});
  WalkOutOf(trigger);
  EXPECT_FALSE(menu.gameObject()->activeSelf());
  EXPECT_TRUE(joystick->activeSelf());
  EXPECT_EQ(menu.menuTr->anchoredPosition(), Engine::Vector2(0, 0)) << "scrolled back";
  EXPECT_FALSE(board->worldCanvas->activeSelf());
  EXPECT_FALSE(group->_cafeBtn->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Plimora
