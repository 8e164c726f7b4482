/*
 * Checks that Result carries either a value or a failure, including move-only and converted
 * values, and that Status prints its parts in order.
 */
#include "engine/base/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Engine {
namespace {

// Both returns rely on Result's implicit constructors, one from a Status and one from a value.
Result<std::unique_ptr<int>> MakeOwned(bool fail) {
  if (fail) return Status(StatusCode::Malformed, "bad", SourcePosition{4, 1, 5});
  return std::make_unique<int>(7);
}

TEST(Result, CarriesAMoveOnlyValueOrItsFailure) {
  Result<std::unique_ptr<int>> good = MakeOwned(false);
  ASSERT_TRUE(good);
  EXPECT_TRUE(good.status().ok());
  // The value must be moved out, since a unique_ptr cannot be copied; std::move selects the rvalue
  // overload of value().
  std::unique_ptr<int> taken = std::move(good).value();
  EXPECT_EQ(*taken, 7);

  Result<std::unique_ptr<int>> bad = MakeOwned(true);
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.status().code(), StatusCode::Malformed);
  EXPECT_EQ(bad.status().position(), (SourcePosition{4, 1, 5}));
}

TEST(Result, ConvertsValuesThatNeedAConversion) {
  // A string literal is not a std::string, so this needs the converting constructor.
  auto text = []() -> Result<std::string> { return "abc"; }();
  EXPECT_EQ(*text, "abc");
  EXPECT_EQ(text->size(), 3u);
}

TEST(Status, ToStringNamesCodePlaceAndMessage) {
  struct Case {
    Status status;
    const char* expected;
  } cases[] = {
      {Status(), "ok"},
      {Status(StatusCode::WrongKind, "$.a: expected string"), "wrong kind: $.a: expected string"},
      {Status(StatusCode::Malformed, "bad", SourcePosition{12, 2, 3}), "malformed at line 2, column 3 (byte 12): bad"},
      {Status(StatusCode::Malformed, "bad", SourcePosition{9}), "malformed at byte 9: bad"},
  };
  // The last case leaves the line at 0, so only the byte offset is printed.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(c.status.ToString(), c.expected);
  }
}

}  // namespace
}  // namespace Engine
