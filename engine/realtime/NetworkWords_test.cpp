/*
 * Checks float compression in both directions and that a vector uses the same rounding for each of
 * its words.
 */
#include "engine/realtime/NetworkWords.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(NetworkWords, FloatsTravelAsRoundedThousandths) {
  struct Case {
    float value;
    int32_t word;
    float back;
  };
  // 1.2345 scales to about 1234.5, and the added half makes it 1235; 0.0004 scales to about 0.4
  // and truncates to 0.
  const Case cases[] = {
      {1.2345f, 1235, 1.235f}, {1.0f, 1000, 1.0f}, {-0.0005f, -1, -0.001f}, {0.0f, 0, 0.0f},
      {-2.5f, -2500, -2.5f},   {0.0004f, 0, 0.0f}, {2147.483f, 2147483, 2147.483f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(CompressFloat(c.value), c.word);
    EXPECT_FLOAT_EQ(DecompressFloat(c.word), c.back);
  }
  int32_t w[3];
  WriteVector3(w, Vector3(1.2345f, -0.0005f, 3.0f));
  EXPECT_EQ(w[0], 1235);
  EXPECT_EQ(w[1], -1);
  EXPECT_FLOAT_EQ(ReadVector3(w).z, 3.0f);
}

}  // namespace
}  // namespace Engine
