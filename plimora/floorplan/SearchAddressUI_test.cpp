/*
 * Covers the address screen and the size type toggle, both made from their blueprints. Text is set
 * on the field itself, so the button checks also prove that Awake connected the listener.
 */
#include "plimora/floorplan/SearchAddressUI.h"

#include <gtest/gtest.h>

#include "plimora/floorplan/SelectionScreenTesting.h"
#include "plimora/floorplan/SizeTypeToggle.h"

namespace Plimora {
namespace {

class SearchAddressUITest : public Testing::SelectionScreenTest {};

TEST_F(SearchAddressUITest, RequestButtonsFollowTheField) {
  SearchAddressUI* screen = Make<SearchAddressUI>(SelectionScreenBlueprints::kSearchAddressUI);
  ASSERT_NE(screen, nullptr);
  // Lets Start run, which sets the buttons and the signed-out view checked next.
  engine.Frames(1);
  Engine::Button* search = screen->_requestBtn.front().get();
  EXPECT_FALSE(search->interactable());
  EXPECT_FALSE(screen->_signinObj->activeSelf());
  EXPECT_TRUE(screen->_signOutObj->activeSelf());
  screen->_addr->SetText("강");
  EXPECT_TRUE(search->interactable());
  EXPECT_EQ(screen->Addr(), "강");
  screen->_addr->SetText("");
  EXPECT_FALSE(search->interactable());
  screen->_addr->SetText("강남");
  // The field held text, so the disabled button below shows that RefreshUI reaches the listener
  // too.
  screen->RefreshUI();
  EXPECT_EQ(screen->Addr(), "");
  EXPECT_FALSE(search->interactable());
}

TEST_F(SearchAddressUITest, TitlesByHomeKind) {
  SearchAddressUI* screen = Make<SearchAddressUI>(SelectionScreenBlueprints::kSearchAddressUI);
  for (HomeKind kind : {HomeKind::SingleHome, HomeKind::DreamHome, HomeKind::FamilyHome}) {
    SCOPED_TRACE(static_cast<int>(kind));
    screen->SetTitle(kind);
    const bool single = kind == HomeKind::SingleHome;
    // The texts are written out and not taken from the screen's constants, so a changed constant
    // fails here.
    EXPECT_EQ(screen->_titleText->text(), single ? "W홈 구성을 위해 만들고자 하는\n장소를 지역명+아파트명으로 검색하세요"
                                                 : "그라운드 구성을 위해 만들고자 하는\n장소를 지역명+아파트명으로 검색하세요");
    EXPECT_EQ(screen->_subTitleText->text(),
              single ? "나만의 공간인 W홈을 만들어 멋지게 꾸미고\n가족, 친구들을 초대해보세요!"
                     : "그라운드는 웬들 홈과 다른 나만의 공간으로 사용하거나,\n가족, 친구들과의 모임공간으로 사용할 수 있어요!");
  }
}

TEST_F(SearchAddressUITest, SizeTypeToggleLooksAndCallbacks) {
  SizeTypeToggle* toggle = Make<SizeTypeToggle>(SelectionScreenBlueprints::kSizeTypeToggle);
  ASSERT_NE(toggle, nullptr);
  engine.Frames(1);
  int base = 0, exp = 0;
  // Only the second choice is available at first, and neither is selected yet.
  toggle->Init(false, true, [&] { ++base; }, [&] { ++exp; });
  EXPECT_FALSE(toggle->_base->button()->interactable());
  EXPECT_TRUE(toggle->_exp->button()->interactable());
  EXPECT_FALSE(toggle->_base->IsSelected());
  toggle->SetToggle("BASE");  // another case is another text
  toggle->SetToggle("");
  // Text that matches neither choice calls no callback; the match is case-sensitive.
  EXPECT_EQ(base + exp, 0);
  toggle->SetToggle("expn");
  EXPECT_TRUE(toggle->_exp->IsSelected());
  EXPECT_FALSE(toggle->_base->IsSelected());
  // Selecting by text works although this choice's button is not interactable.
  toggle->SetToggle("base");
  EXPECT_TRUE(toggle->_base->IsSelected());
  EXPECT_FALSE(toggle->_exp->IsSelected());
  EXPECT_EQ(base, 1);
  EXPECT_EQ(exp, 1);
  // Availability is swapped, and empty callbacks are accepted.
  toggle->Init(true, false, {}, {});
  EXPECT_TRUE(toggle->_base->IsSelected());
  EXPECT_FALSE(toggle->_exp->IsSelected());
  EXPECT_FALSE(toggle->_exp->button()->interactable());
}

}  // namespace
}  // namespace Plimora
