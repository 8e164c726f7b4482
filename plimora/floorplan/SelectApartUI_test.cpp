/*
 * Exercises the apartment choice screen through a copy of its registered template, so the
 * template's wiring is tested along with the screen. The fixture makes the screen and two plain
 * objects that stand for the page and option to return to. Each test opens the screen through the
 * fixture's Show, whose callback collects the reported cells in order. The pool outlives a Show,
 * so a second call within a test also checks what the first one left behind.
 */
#include "plimora/floorplan/SelectApartUI.h"

#include <gtest/gtest.h>

#include "plimora/floorplan/SelectionScreenTesting.h"

namespace Plimora {
namespace {

// The index goes into both code and name, so a cell can be traced to its record: Apartments(3)
// gives the codes A0, A1 and A2.
std::vector<AptInfo> Apartments(int count) {
  std::vector<AptInfo> out;
  for (int i = 0; i < count; ++i) out.push_back({"A" + std::to_string(i), "단지 " + std::to_string(i), "road"});
  return out;
}

class SelectApartUITest : public Testing::SelectionScreenTest {
 protected:
  void SetUp() override {
    SelectionScreenTest::SetUp();
    screen = Make<SelectApartUI>(SelectionScreenBlueprints::kSelectApartUI);
    ASSERT_NE(screen, nullptr);
    page = Engine::GameObject::Create("SearchPage");
    option = Engine::GameObject::Create("Option");
  }
  void Show(int count, const std::string& address = "서울") {
    screen->Show(Apartments(count), address, [this](ApartCell* cell) { reported.push_back(cell); }, page, option);
  }
  // Follows the formula of SelectionCellPool::FitHeight with the template's own grid. Cells are
  // 120 high with 16 between them, so three cells need 3 x 136 = 408 plus the top padding.
  float ExpectedHeight(int cells) const {
    const auto* grid = screen->_gridLayoutGroup.get();
    return (grid->cellSize().y + grid->spacing().y) * static_cast<float>(cells) +
           static_cast<float>(grid->padding().top);
  }

  SelectApartUI* screen = nullptr;
  Engine::GameObject* page = nullptr;
  Engine::GameObject* option = nullptr;
  std::vector<ApartCell*> reported;
};

TEST_F(SelectApartUITest, AtMostTwentyCellsThenTheNotice) {
  const struct {
    int records;
    int cells;
    bool notice;
  } cases[] = {{21, 20, true}, {20, 20, false}, {3, 3, false}};
  // The cases share one screen and run from the longest list to the shortest. Going from 20 cells
  // to 3 must hide 17 of them, and the notice raised by 21 records must go away again.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.records);
    Show(c.records);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_EQ(ActiveCells(screen->Cells()), c.cells);
    EXPECT_EQ(screen->_selectApartCntOverPopUp->activeSelf(), c.notice);
    EXPECT_FLOAT_EQ(screen->_apartCellParent->sizeDelta().y, ExpectedHeight(c.cells));
    EXPECT_EQ(screen->Cells().front()->ApartName(), "단지 0");
    EXPECT_EQ(screen->_addressText->text(), "서울");
  }
  // Cells are pooled: the third opening reused the first opening's cells.
  EXPECT_EQ(screen->Cells().size(), 20u);
}

TEST_F(SelectApartUITest, ChoosingReportsAndBackReturnsToThePreviousPage) {
  Show(3);
  // Hidden by hand, so the checks at the end show that going back activates both objects.
  page->SetActive(false);
  option->SetActive(false);
  ApartCell* second = screen->Cells()[1].get();
  second->OnClickBtn();
  EXPECT_EQ(screen->SelectedCell(), second);
  EXPECT_TRUE(second->_highlightBtn->IsSelected());
  ApartCell* third = screen->Cells()[2].get();
  third->OnClickBtn();
  EXPECT_FALSE(second->_highlightBtn->IsSelected());
  third->OnClickBtn();  // the chosen cell again: reported again, still highlighted
  EXPECT_EQ(reported, (std::vector<ApartCell*>{second, third, third}));
  EXPECT_TRUE(third->_highlightBtn->IsSelected());
  EXPECT_EQ(third->Info().apt_code, "A2");
  screen->OnClickBackBtn();
  EXPECT_FALSE(screen->gameObject()->activeSelf());
  EXPECT_TRUE(page->activeSelf());
  EXPECT_TRUE(option->activeSelf());
  EXPECT_EQ(ActiveCells(screen->Cells()), 0);
}

TEST_F(SelectApartUITest, ANewListForgetsTheChoiceItsCellsHeld) {
  Show(3);
  screen->Cells()[2]->OnClickBtn();
  ASSERT_NE(screen->SelectedCell(), nullptr);
  Show(2);  // the pooled third cell is hidden, and would take another complex next time
  EXPECT_EQ(screen->SelectedCell(), nullptr);
  screen->Cells()[2]->OnClickBtn();
  screen->ResetUI();
  EXPECT_EQ(screen->SelectedCell(), nullptr);
}

TEST_F(SelectApartUITest, NoResultShowsTheTypedAddressAsWritten) {
  // The typed text holds markup, with one tag left open. If it were inserted unescaped, Parse
  // would take the tags out of the plain text. The raw label text can't be compared, because it
  // holds the escaped form and the colour tags of kNoResultText.
  const std::string typed = "<b>강남</b><color=red>";
  Show(0, typed);
  EXPECT_TRUE(screen->gameObject()->activeSelf());
  EXPECT_TRUE(screen->_failPage->activeSelf());
  EXPECT_EQ(ActiveCells(screen->Cells()), 0);
  const std::string failText = screen->_failText->text();
  EXPECT_EQ(Engine::RichTextMarkup::Parse(failText).plain, typed + "에 대한\n검색결과가 없습니다");
  EXPECT_EQ(Engine::RichTextMarkup::Parse(screen->_failAddressText->text()).plain, typed);
  EXPECT_EQ(Engine::RichTextMarkup::Parse(screen->_addressText->text()).plain, typed);
  // A later list hides the fail view.
  Show(1);
  EXPECT_FALSE(screen->_failPage->activeSelf());
  // Hiding the page is not enough: the old message must be cleared too.
  EXPECT_EQ(screen->_failText->text(), "");
}

}  // namespace
}  // namespace Plimora
