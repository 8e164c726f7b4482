/*
 * Checks the two static text helpers of the bubble: the time label against a pinned local clock,
 * and the replacement of the name mark against the escaped form of the expected text.
 */
#include "plimora/companions/aichat/AINPCTalkCellBase.h"

#include <gtest/gtest.h>

#include "engine/core/WallClock.h"
#include "engine/ui/RichTextMarkup.h"

namespace Plimora {
namespace {

using namespace std::chrono_literals;

TEST(AINPCTalkCellBaseTest, TimesShowOnTheTwentyFourHourClockOfTheDevice) {
  const struct {
    int hour, minute;
    const char* label;
  } times[] = {{0, 7, "00:07"}, {9, 30, "09:30"}, {13, 5, "13:05"}, {23, 59, "23:59"}};
  for (const auto& t : times) {
    Engine::WallClock::TEST_SetLocal({2026, 12, 30, t.hour, t.minute}, 9h);
    EXPECT_EQ(AINPCTalkCellBase::TimeLabel(Engine::WallClock::Now()), t.label);
  }
  // Reached even after a mismatch, since EXPECT does not end the test, so the pinned clock does
  // not stay for later tests.
  Engine::WallClock::Reset();
}

TEST(AINPCTalkCellBaseTest, OnlyTheNameMarkTakesThePetsNameAndNothingStaysMarkup) {
  using Engine::RichTextMarkup;
  EXPECT_EQ(AINPCTalkCellBase::DisplayText("{0}아, {0}!", "뭉치"), RichTextMarkup::Escape("뭉치아, 뭉치!"));
  // Neither another index nor an unclosed brace counts as the mark.
  EXPECT_EQ(AINPCTalkCellBase::DisplayText("{1} {0", "뭉치"), RichTextMarkup::Escape("{1} {0"));
  EXPECT_EQ(AINPCTalkCellBase::DisplayText("<b>{0}</b>", "<i>"), RichTextMarkup::Escape("<b><i></b>"))
      << "the name is text too";
}

}  // namespace
}  // namespace Plimora
