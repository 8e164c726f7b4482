/*
 * Checks known checksums, and that continuing from "1234" over "56789" gives the same result as
 * the whole text at once.
 */
#include "engine/base/Crc32.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Crc32, MatchesTheStandardCheckValues) {
  EXPECT_EQ(Crc32::Of(AsBytes("123456789")), 0xCBF43926u);
  EXPECT_EQ(Crc32::Of(AsBytes("")), 0u);
  EXPECT_EQ(Crc32::Of(AsBytes("The quick brown fox jumps over the lazy dog")), 0x414FA339u);
  EXPECT_EQ(Crc32::Update(Crc32::Of(AsBytes("1234")), AsBytes("56789")), 0xCBF43926u);
}

}  // namespace
}  // namespace Engine
