/*
 * Checks the error colour lookup at both ends of its table and just outside them.
 */
#include "plimora/core/ColorDefine.h"

#include <gtest/gtest.h>

namespace Plimora {
namespace {

TEST(ColorDefine, InputErrorMarkersTakeTheirListedColourOrRed) {
  struct Case {
    int index;
    Engine::Color expected;
  };
  // Channels are the hex pairs over 255: #FFF564 gives 255, 245 and 100. Index 6 is the last
  // entry, so 7 is the first to fall back.
  const Case cases[] = {
      {0, Engine::Color(1, 1, 1, 1)},
      {1, Engine::Color(1, 245.0f / 255, 100.0f / 255, 1)},
      {6, Engine::Color(143.0f / 255, 91.0f / 255, 91.0f / 255, 1)},
      {7, Engine::Color::red()},
      {-1, Engine::Color::red()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(ColorDefine::InputErrorColor(c.index), c.expected);
  }
}

}  // namespace
}  // namespace Plimora
