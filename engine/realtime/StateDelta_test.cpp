/*
 * Sends a changed block through the writer and the reader, then checks that nothing is sent twice
 * and that a shortened body is refused.
 */
#include "engine/realtime/StateDelta.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Engine::Realtime {
namespace {

TEST(StateDelta, SendsOnlyChangedRunsAndReadsThemBack) {
  std::vector<int32_t> current(30, 0), sent(30, 0);
  current[2] = 5;
  current[3] = 6;
  current[29] = -1;
  std::vector<uint8_t> body;
  StateDeltaWriter writer(body);
  ASSERT_TRUE(writer.AddChanged(77, current.data(), sent.data(), current.size()));
  // The first call copied the changes into sent, so the same arrays yield no run, and the record
  // begun for 78 leaves no bytes behind.
  EXPECT_FALSE(writer.AddChanged(78, current.data(), sent.data(), current.size())) << "nothing left to send";
  writer.Finish();
  EXPECT_EQ(sent, current);
  // header, one object record, two runs of 2 and 1 words
  EXPECT_EQ(body.size(), 4u + 6u + (4u + 8u) + (4u + 4u));

  std::vector<int32_t> copy(30, 0);
  WireStatus s = ReadStateDelta(body.data(), body.size(), [&](uint32_t id, uint16_t start, uint16_t n, const uint8_t* w) {
    EXPECT_EQ(id, 77u);
    std::memcpy(copy.data() + start, w, n * 4u);
    return true;
  });
  ASSERT_TRUE(s.ok()) << s.Describe();
  EXPECT_EQ(copy, current);

  // 28 of 30 bytes remain: the last run announces one word of 4 bytes and finds 2.
  std::vector<uint8_t> cut(body.begin(), body.end() - 2);
  EXPECT_EQ(ReadStateDelta(cut.data(), cut.size(), [](auto...) { return true; }).code, WireCode::Truncated);
}


}  // namespace
}  // namespace Engine::Realtime
