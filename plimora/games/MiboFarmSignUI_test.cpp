/*
 * Checks the farm sign in the shipped farm, first as a player uses it and then by direct calls.
 * The first test walks up, opens the sign from the town row, clicks through to the confirmation
 * and walks away. The second closes the sign on its last page and expects a fresh start on
 * reopening.
 */
#include "plimora/games/MiboFarmSignUI.h"

#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"
#include "plimora/games/TownGamesTesting.h"
#include "plimora/games/MiboFarmSign.h"
#include "plimora/world/TownInteractionBtnGroupBase.h"

namespace Plimora::Testing {
namespace {

using MiboFarmSignUITest = ShippedFarmTest;

// The page shown, or −1 when none or several are.
int ShownPage(const MiboFarmSignUI& sign) {
  int shown = -1;
  for (int i = 0; i < MiboFarmSignUI::kPages; ++i) {
    if (!sign.infoList[std::size_t(i)]->activeSelf()) continue;
    // A second active page makes the result -1, so pages left on by mistake fail the comparison
    // with the expected index.
    if (shown >= 0) return -1;
    shown = i;
  }
  return shown;
}

TEST_F(MiboFarmSignUITest, TheSignAtTheEntranceOpensItsFourPagesAndEndsOnConfirm) {
  auto* sign = registry->Farm()->GetComponentInChildren<MiboFarmSign>(true);
  ASSERT_NE(sign, nullptr);
  MiboFarmSignUI* pages = sign->uiObject.get();
  ASSERT_NE(pages, nullptr);
  EXPECT_FALSE(sign->button->activeInHierarchy()) << "hidden until the player comes";
  WalkTo(sign->transform());
  ASSERT_TRUE(engine.FramesUntil([&] { return sign->button->activeInHierarchy(); }, 120));
  TownInteractionBtnGroupBase* row = TownInteractionBtnGroupBase::Instance();
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->InteractionButton()->gameObject()->activeInHierarchy()) << "the town row's main button too";
  ASSERT_TRUE(Engine::UIDriver::Click(row->InteractionButton()->gameObject()));
  ASSERT_TRUE(pages->gameObject()->activeInHierarchy());

  // Each row is the state before its click: three clicks move from page 0 to page 3, and the
  // fourth closes the sign.
  const struct {
    int page;
    const char* caption;
  } steps[] = {{0, "다음"}, {1, "다음"}, {2, "다음"}, {3, "확인"}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.page);
    EXPECT_EQ(pages->SelectIndex(), step.page);
    EXPECT_EQ(ShownPage(*pages), step.page);
    EXPECT_EQ(pages->buttonText->text(), step.caption);
    ASSERT_TRUE(Engine::UIDriver::Click(pages->nextButton->gameObject()));
  }
  EXPECT_FALSE(pages->gameObject()->activeSelf()) << "confirm on the last page closes the sign";
  EXPECT_EQ(pages->SelectIndex(), -1);
  // The confirming click itself puts the caption back, before any new opening.
  EXPECT_EQ(pages->buttonText->text(), "다음");
  WalkTo(sign->transform(), 8);
  ASSERT_TRUE(engine.FramesUntil([&] { return !sign->button->activeInHierarchy(); }, 120)) << "walking away hides it";
}

TEST_F(MiboFarmSignUITest, ClosedOnTheLastPageTheSignOpensAgainAtTheFirst) {
  auto* sign = registry->Farm()->GetComponentInChildren<MiboFarmSign>(true);
  ASSERT_TRUE(sign && sign->uiObject);
  MiboFarmSignUI* pages = sign->uiObject.get();
  pages->Show();
  // Three steps lead from page 0 to page 3. Closing there by the close button leaves the confirm
  // caption in place, so the last check shows that Show resets it.
  for (int i = 0; i < 3; ++i) pages->OnClickNext();
  ASSERT_EQ(pages->buttonText->text(), "확인");
  pages->OnClickClose();
  EXPECT_FALSE(pages->gameObject()->activeSelf());
  EXPECT_EQ(pages->SelectIndex(), -1);
  pages->Show();
  EXPECT_EQ(ShownPage(*pages), 0);
  EXPECT_EQ(pages->buttonText->text(), "다음");
}

}  // namespace
}  // namespace Plimora::Testing
