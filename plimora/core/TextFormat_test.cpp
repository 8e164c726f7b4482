/*
 * Checks placeholder filling against a table of formats, with repeated, escaped, malformed and
 * two-digit placeholders, and the fallback for an index that has no value.
 */
#include "plimora/core/TextFormat.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace Plimora {
namespace {

TEST(TextFormat, FillsNumberedPlaceholders) {
  struct Case {
    std::string_view format;
    std::initializer_list<std::string_view> values;
    std::string expected;
  };
  // In "{ 0} {x} {" no brace is followed directly by digits and a closing brace, so the text is
  // copied whole and its value goes unused.
  const Case cases[] = {
      {"{0}(으)로 이동하시겠습니까?", {"W 타운"}, "W 타운(으)로 이동하시겠습니까?"},
      {"[{0}] : {1}", {"10108", "토큰 만료"}, "[10108] : 토큰 만료"},
      {"{1}-{0}-{1}", {"a", "b"}, "b-a-b"},
      {"{{0}} {0}", {"x"}, "{0} x"},
      {"{ 0} {x} {", {"v"}, "{ 0} {x} {"},
      {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
      {"", {"unused"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format));
    EXPECT_EQ(TextFormat::Format(c.format, c.values), c.expected);
  }
}

TEST(TextFormat, APlaceholderWithoutAValueStaysAndIsLogged) {
  Engine::LogCapture log;
  // One value fills index 0 only, so "{1}" survives in the output.
  EXPECT_EQ(TextFormat::Format("{0}님 {1}", {"민수"}), "민수님 {1}");
  EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no value for {1}"));
}

}  // namespace
}  // namespace Plimora
