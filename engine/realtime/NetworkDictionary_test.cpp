/*
 * Fills a dictionary of capacity 10 to its limit, swaps one key for another, then reads a plain
 * copy of its words through a second view.
 */
#include "engine/realtime/NetworkDictionary.h"

#include <gtest/gtest.h>

#include "engine/realtime/NetworkString.h"

namespace Engine {
namespace {

TEST(NetworkDictionary, HoldsTenEntriesIn207Words) {
  using Accessories = NetworkDictionary<NetworkString<_8>, int32_t, 10>;
  EXPECT_EQ(Accessories::Slots, 17);
  // Each slot takes 2 + 9 + 1 = 12 words, so the table is 3 + 17 * 12 = 207.
  EXPECT_EQ(Accessories::WordCount, 207);
  std::vector<int32_t> block(Accessories::WordCount, 0);
  Accessories d(block.data());
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(d.Set("type" + std::to_string(i), 100 + i));
  EXPECT_FALSE(d.Set("overflow", 1)) << "an eleventh key does not fit";
  EXPECT_TRUE(d.Set("type3", 999)) << "an existing key still changes";
  EXPECT_EQ(d.Count(), 10);
  EXPECT_TRUE(d.Remove("type0"));
  // Remove brought the count from 10 to 9, which lets one new key in again.
  EXPECT_TRUE(d.Set("type10", 5));

  std::vector<int32_t> copy = block;  // what a proxy holds after replication
  Accessories remote(copy.data());
  EXPECT_EQ(remote.Get("type3"), 999);
  EXPECT_EQ(remote.Get("type10"), 5);
  EXPECT_FALSE(remote.Get("type0").has_value());
  EXPECT_EQ(remote.Entries().size(), 10u);
  EXPECT_EQ(remote.Get("1201"), std::nullopt);
}


}  // namespace
}  // namespace Engine
