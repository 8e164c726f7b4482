/*
 * Opens the cafe popups by name through the UI manager, clicks their toggles and buttons, and
 * checks what is reported and whether the popup closes. Open attaches a listener that stores each
 * report in answers, so a test can tell both what was reported and how often.
 */
#include "plimora/campus/PlimoraUICafeMarlowReservationPopup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/UIDriver.h"
#include "plimora/campus/PlimoraUICafeMarlowCanelFailedPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/UITesting.h"

namespace Plimora {
namespace {

// One report of CreateBhStoreItemPurchaseEvent, copied so that it can be checked after the popup
// has closed.
struct Answer {
  std::optional<Network::BhstoreDetail> item;
  bool ordered = false;
};

class PlimoraUICafeMarlowReservationPopupTest : public UI::Testing::UISceneTest {
 protected:
  void SetUp() override {
    // Both templates must be registered before a test asks the UI manager for a popup by name.
    PlimoraUICafeMarlowReservationPopup::RegisterTemplate();
    PlimoraUICafeMarlowCanelFailedPopup::RegisterTemplate();
    UISceneTest::SetUp();
    Load("Cafe");
  }
  // Fills just the number and the name; the tests tell items apart by the number.
  static Network::BhstoreDetail Item(int seqNo, std::string name) {
    Network::BhstoreDetail item;
    item.bhStoreItemSeqNo = seqNo;
    item.bhStoreItemName = std::move(name);
    return item;
  }
  // The popup as the calendar opens it, with the answers it reports.
  PlimoraUICafeMarlowReservationPopup* Open(const std::vector<Network::BhstoreDetail>& menu) {
    auto* popup = dynamic_cast<PlimoraUICafeMarlowReservationPopup*>(
        ui().RequestGetPopup(PlimoraUICafeMarlowReservationPopup::kPopupName));
    if (!popup) return nullptr;
    popup->Init("2024년 5월 7일", menu);
    popup->Show();
    // Attached after Show but before the first click, so no button report is missed.
    popup->CreateBhStoreItemPurchaseEvent.Add([this](const std::optional<Network::BhstoreDetail>& item, bool ordered) {
      answers.push_back({item, ordered});
    });
    engine.Frames(20);
    return popup;
  }
  // Clicks the toggle itself, so the tick travels through the cell's toggleEvent; at() throws if
  // the index is outside the list.
  static bool Tick(PlimoraUICafeMarlowReservationPopup& popup, std::size_t index) {
    return Engine::UIDriver::Click(popup.CafeMarlowContentItemCellList().at(index)->selectToggle->gameObject());
  }
  static bool ConfirmOn(const PlimoraUICafeMarlowReservationPopup& popup) {
    return popup.ConfirmButton()->IsInteractable();
  }

  std::vector<Answer> answers;
};

TEST_F(PlimoraUICafeMarlowReservationPopupTest, ConfirmWaitsForAPickAndOrdersTheLastPickedItem) {
  PlimoraUICafeMarlowReservationPopup* popup = Open({Item(101, "아메리카노"), Item(102, "<b>라테</b>"), Item(103, "녹차")});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->content->text(), "2024년 5월 7일");
  ASSERT_EQ(popup->CafeMarlowContentItemCellList().size(), 3u);
  EXPECT_EQ(popup->CafeMarlowContentItemCellList()[1]->itemText->text(), Engine::RichTextMarkup::Escape("<b>라테</b>"));
  EXPECT_FALSE(ConfirmOn(*popup));
  // The result is left unchecked because the button is off; what counts is that no report arrives
  // and the popup stays open.
  Engine::UIDriver::Click(popup->ConfirmButton()->gameObject());
  EXPECT_TRUE(answers.empty()) << "nothing is ordered before a pick";
  EXPECT_FALSE(popup->IsClosed());

  ASSERT_TRUE(Tick(*popup, 0));
  EXPECT_TRUE(ConfirmOn(*popup));
  // Picking 102 while 101 is ticked also unticks 101. Confirm must stay on and the report must
  // carry 102, which would fail if an untick cleared or replaced the pick.
  ASSERT_TRUE(Tick(*popup, 1));
  EXPECT_FALSE(popup->CafeMarlowContentItemCellList()[0]->selectToggle->isOn()) << "one item at a time";
  EXPECT_TRUE(ConfirmOn(*popup));
  ASSERT_TRUE(Engine::UIDriver::Click(popup->ConfirmButton()->gameObject()));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].ordered);
  ASSERT_TRUE(answers[0].item.has_value());
  EXPECT_EQ(answers[0].item->bhStoreItemSeqNo, 102);
  EXPECT_TRUE(popup->IsClosed());
}

TEST_F(PlimoraUICafeMarlowReservationPopupTest, CancelReportsTheLastPickOrNone) {
  struct Case {
    const char* name;
    std::vector<Network::BhstoreDetail> menu;
    int tick;  // -1: none
    std::optional<int> reported;
  };
  // Index 1 is the second item, hence 102; the other two cases pick nothing and must still report
  // once, without an item.
  const std::vector<Case> cases = {{"picked", {Item(101, "아메리카노"), Item(102, "라테")}, 1, 102},
                                   {"nothing picked", {Item(101, "아메리카노")}, -1, std::nullopt},
                                   {"empty menu", {}, -1, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share the fixture, so earlier reports must go or the check for exactly one fails.
    answers.clear();
    PlimoraUICafeMarlowReservationPopup* popup = Open(c.menu);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CafeMarlowContentItemCellList().size(), c.menu.size());
    if (c.tick >= 0) {
      ASSERT_TRUE(Tick(*popup, static_cast<std::size_t>(c.tick)));
    }
    EXPECT_EQ(ConfirmOn(*popup), c.tick >= 0);
    ASSERT_TRUE(Engine::UIDriver::Click(popup->cancelButton->gameObject()));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].ordered);
    EXPECT_EQ(answers[0].item ? std::optional<int>(answers[0].item->bhStoreItemSeqNo) : std::nullopt, c.reported);
    EXPECT_TRUE(popup->IsClosed());
    // Gives the closed popup time to go away before the next case asks for the same name.
    engine.Frames(30);
  }
}

TEST_F(PlimoraUICafeMarlowReservationPopupTest, TheCancelFailedNoticeOpensByItsNameAndClosesOnConfirm) {
  auto* popup = dynamic_cast<PlimoraUICafeMarlowCanelFailedPopup*>(
      ui().RequestGetPopup(PlimoraUICafeMarlowCanelFailedPopup::kPopupName));
  ASSERT_NE(popup, nullptr);
  popup->Show();
  engine.Frames(20);
  EXPECT_EQ(popup->content->text(), PlimoraUICafeMarlowCanelFailedPopup::kContent);
  // The notice offers a single answer, so the cancel button it inherits must not be visible.
  EXPECT_FALSE(popup->cancelButton->gameObject()->activeInHierarchy());
  ASSERT_TRUE(Engine::UIDriver::Click(popup->ConfirmButton()->gameObject()));
  EXPECT_TRUE(popup->IsClosed());
}

}  // namespace
}  // namespace Plimora
